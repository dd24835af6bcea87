/*
 * Turns script text into a list of input changes sorted by frame, then answers what is held at a
 * given frame. Each change is a complete state that replaces the one before it, so a button stays
 * down only while each following line names it again. Parsing stops at the first bad line;
 * playback keeps its place in a cursor owned by the caller.
 */
#include "input_script.h"

#include "platform/platform.h"

#include <algorithm>
#include <sstream>

namespace {

struct ButtonName {
    const char* name;
    int mask;
};

const ButtonName ButtonNames[] = {
    {"down", 0x1},  {"left", 0x2},  {"right", 0x4}, {"up", 0x8},     {"a", 0x10},     {"b", 0x20},
    {"c", 0x40},    {"x", 0x80},    {"y", 0x100},   {"z", 0x200},    {"l", 0x400},    {"r", 0x800},
    {"b11", 0x1000}, {"b12", 0x2000},
};

const std::string PadPrefix = "pad-";

bool ParseButtons(const std::string& word, ScriptedFrameInput& input)
{
    // "-" stands alone for nothing pressed; inside a combination it is an unknown name and is
    // refused.
    if (word == "-") return true;
    std::stringstream parts(word);
    std::string name;
    while (std::getline(parts, name, '+')) {
        if (name == "esc") {
            input.escape = true;
            continue;
        }
        // rfind with position 0 only matches at the very start, which makes it a prefix test.
        if (name.rfind(PadPrefix, 0) == 0) {
            const int button = PadButtonFromName(name.substr(PadPrefix.size()));
            if (button < 0) return false;
            input.padButtons |= 1u << button;
            continue;
        }
        if (name == "f5") {
            input.reload = true;
            continue;
        }
        const auto it = std::find_if(std::begin(ButtonNames), std::end(ButtonNames),
                                     [&](const ButtonName& b) { return name == b.name; });
        if (it == std::end(ButtonNames)) return false;
        // Each name is one bit, so a combination adds up: "right+b" is 0x4 | 0x20 = 0x24.
        input.mask |= it->mask;
    }
    return true;
}

} // namespace

bool ParseInputScript(const std::string& text, InputScript& script, std::string& error)
{
    script.changes.clear();
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const size_t hash = line.find('#');
        // The comment is cut off before the words are read, so it may also follow the buttons on
        // the same line.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameWord;
        std::string buttons;
        std::string extra;
        if (!(words >> frameWord)) continue;  // blank or comment only
        ScriptedFrameInput input;
        size_t used = 0;
        try {
            input.frame = std::stoi(frameWord, &used);
        } catch (...) {
            // stoi throws on a word without a number or one too large; since the word is never
            // empty, 0 fails the length test below.
            used = 0;
        }
        // The frame must be a whole number that fills its word ("30x" uses 2 of 3 characters),
        // followed by exactly one more word. The tests run in order, so `buttons` is filled before
        // ParseButtons reads it.
        if (used != frameWord.size() || input.frame < 0 || !(words >> buttons) || (words >> extra) ||
            !ParseButtons(buttons, input)) {
            error = "line " + std::to_string(lineNumber) +
                    ": expected \"FRAME BUTTONS\" with BUTTONS '-' or names from "
                    "down left right up a b c x y z l r b11 b12 esc f5, or pad- and a controller button, "
                    "joined by '+'";
            return false;
        }
        script.changes.push_back(input);
    }
    // Lines may come in any order. The sort is stable, so of two lines for the same frame the one
    // written later comes last and is the one InputAtFrame returns.
    std::stable_sort(script.changes.begin(), script.changes.end(),
                     [](const ScriptedFrameInput& a, const ScriptedFrameInput& b) { return a.frame < b.frame; });
    return true;
}

ScriptedFrameInput InputAtFrame(const InputScript& script, InputCursor& cursor, int frame)
{
    // Passes every change due by now and keeps the last, so frames may be skipped but not
    // revisited. Before the first change the cursor's default state holds: nothing pressed.
    while (cursor.next < script.changes.size() && script.changes[cursor.next].frame <= frame) {
        cursor.current = script.changes[cursor.next++];
    }
    return cursor.current;
}

bool UsesController(const InputScript& script)
{
    return std::any_of(script.changes.begin(), script.changes.end(),
                       [](const ScriptedFrameInput& input) { return input.padButtons != 0; });
}
