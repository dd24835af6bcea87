/*
 * Turns per-frame button masks into script text and back. Writing compresses runs of equal masks
 * to one line at the frame where they start; reading expands the script to one mask per frame.
 * Both directions go through ParseInputScript, the writer using it to learn each button's bit.
 */
#include "script_writer.h"

#include <sstream>

#include "input_script.h"

namespace {

// The button names of the runner's script format, in mask order; each name's
// mask is asked of the runner's parser, so the two can never disagree.
const char* const ButtonWords[] = {"down", "left", "right", "up", "a",  "b",   "c",
                                   "x",    "y",    "z",     "l",  "r", "b11", "b12"};

int MaskOfWord(const std::string& word)
{
    InputScript script;
    std::string error;
    // A word the parser turns down yields 0, which ButtonsText skips.
    if (!ParseInputScript("0 " + word, script, error) || script.changes.empty()) return 0;
    return script.changes.front().mask;
}

std::string ButtonsText(int mask)
{
    std::string text;
    for (const char* word : ButtonWords) {
        const int bit = MaskOfWord(word);
        // Without the zero test an unknown word would match every mask.
        if (bit == 0 || (mask & bit) != bit) continue;
        if (!text.empty()) text += '+';
        text += word;
    }
    return text.empty() ? "-" : text;
}

} // namespace

std::string FormatInputScript(const std::vector<int>& masks, const std::vector<std::string>& header)
{
    std::ostringstream out;
    for (const std::string& line : header) out << "# " << line << "\n";
    // No button mask is -1, so frame 0 gets a line even when nothing is pressed: masks 0, 0, m, m,
    // 0 give lines at frames 0, 2 and 4.
    int previous = -1;
    for (size_t frame = 0; frame < masks.size(); ++frame) {
        if (masks[frame] == previous) continue;
        previous = masks[frame];
        out << frame << " " << ButtonsText(previous) << "\n";
    }
    return out.str();
}

std::vector<int> MasksFromScript(const std::string& text, int frames, std::string& error)
{
    InputScript script;
    std::vector<int> masks;
    // Text that does not parse gives an empty list, with the parser's message in error.
    if (!ParseInputScript(text, script, error)) return masks;
    InputCursor cursor;
    for (int frame = 0; frame < frames; ++frame) masks.push_back(InputAtFrame(script, cursor, frame).mask);
    return masks;
}
