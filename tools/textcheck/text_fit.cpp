/*
 * Both checks lay the text out once for each entry of Namings and return at the first layout with
 * something to report, so later entries then go untested. Text stays in Shift-JIS through layout
 * and measuring, and is converted to UTF-8 only for the message. The outcome depends on the
 * current language, so that has to be set before either check is called.
 */
#include "text_fit.h"

#include "adventure/message_layout.h"
#include "adventure/message_window.h"
#include "core/key_names.h"
#include "core/language.h"
#include "platform/platform.h"
#include "shift_jis.h"

namespace {

std::string LaidOutProblem(const MessageLines& lines)
{
    if (lines.size() > MessageWindowLines) {
        return std::to_string(lines.size()) + " lines, the window shows " + std::to_string(MessageWindowLines);
    }
    // A line exactly MessageTextWidth wide passes. Only the first line that is too wide is
    // reported, counted from 1.
    for (size_t i = 0; i < lines.size(); ++i) {
        const int width = TextWidth(lines[i]);
        if (width > MessageTextWidth) {
            return "line " + std::to_string(i + 1) + " is " + std::to_string(width) + " pixels wide, the window " +
                   std::to_string(MessageTextWidth) + " (\"" + ReadableText(lines[i]) + "\")";
        }
    }
    return {};
}

bool IsLoneWordMark(char16_t c)
{
    static const std::u16string marks = u" \u3000、。，．・！？!?,.:;\"'「」『』《》（）()<>…―-～〜";
    return marks.find(c) != std::u16string::npos;
}

bool HoldsOneWord(const std::string& line)
{
    // Decoded first so that the tests below see characters, not the one or two bytes each takes in
    // Shift-JIS.
    const std::u16string text = SjisToUtf16(line);
    if (CurrentLanguage() != Language::Japanese) {
        const size_t first = text.find_first_not_of(u' ');
        const size_t last = text.find_last_not_of(u' ');
        // Outer spaces are trimmed, so " end. " is one word; a line of nothing but spaces also
        // counts as one.
        return first == std::u16string::npos || text.substr(first, last - first + 1).find(u' ') == std::u16string::npos;
    }
    int characters = 0;
    for (const char16_t c : text) {
        if (!IsLoneWordMark(c)) ++characters;
    }
    return characters <= 2;
}

} // namespace

std::string ReadableText(const std::string& shiftJis)
{
    std::string utf8;
    std::string what;
    return ShiftJisToUtf8(shiftJis, utf8, what) ? utf8 : "(not Shift-JIS: " + what + ")";
}

namespace {

// The names a placeholder can take: the keyboard's and each controller family's.
struct Naming {
    bool controller;
    ControllerFamily family;
    // Appended directly to the message, hence the leading space.
    const char* note;
};
constexpr Naming Namings[] = {
    {false, ControllerFamily::Xbox, ""},
    {true, ControllerFamily::Xbox, " (with an Xbox-style controller's button names)"},
    {true, ControllerFamily::PlayStation, " (with a PlayStation-style controller's button names)"},
    {true, ControllerFamily::Nintendo, " (with a Nintendo-style controller's button names)"},
};

MessageLines LaidOut(const std::string& text, const Naming& naming)
{
    return LayoutMessage(FillKeyNamesFor(text, naming.controller, naming.family), MessageTextWidth);
}

} // namespace

std::string FitProblem(const std::string& text)
{
    for (const Naming& naming : Namings) {
        const std::string problem = LaidOutProblem(LaidOut(text, naming));
        if (!problem.empty()) return problem + naming.note;
    }
    return {};
}

std::string LonelyLastLine(const std::string& text)
{
    for (const Naming& naming : Namings) {
        const MessageLines lines = LaidOut(text, naming);
        // The size test comes first, which also keeps back() off an empty layout.
        if (lines.size() < 2 || !HoldsOneWord(lines.back())) continue;
        std::string named = "\"";
        named += ReadableText(lines.back());
        named += "\"";
        named += naming.note;
        return named;
    }
    return {};
}
