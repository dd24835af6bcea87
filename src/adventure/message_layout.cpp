#include "adventure/message_layout.h"

#include "core/clock.h"
#include "core/language.h"
#include "platform/platform.h"

#include <string_view>

namespace {

// '@' and '$' are the writers' line breaks. Looked for in UTF-16, because in
// Shift-JIS 0x40 ('@') is also the second byte of many double-byte characters.
constexpr std::u16string_view BreakMarks = u"@$";

// Cuts the text into lines until nothing of it is left. A forced break ends a
// line wherever it stands; a text without one is cut every `perLine`
// characters. The lines may be empty here (a text that starts with a break).
//
// The loop runs until the text is consumed rather than for a number of lines
// estimated from the text's pixel width: narrow single-byte text needs more
// cuts than such an estimate allows, and the end of a long line would be lost.
std::vector<std::u16string> SplitMessage(std::u16string_view rest, size_t perLine)
{
    std::vector<std::u16string> lines;
    for (;;) {
        const size_t mark = rest.find_first_of(BreakMarks);
        if (mark == std::u16string_view::npos) {
            lines.emplace_back(rest.substr(0, perLine));
            if (rest.size() <= perLine) break;
            rest.remove_prefix(perLine);
            continue;
        }
        // The part before a forced break stays whole, however long it is.
        lines.emplace_back(rest.substr(0, mark));
        const size_t next = rest.find_first_not_of(BreakMarks, mark);
        if (next == std::u16string_view::npos) break;
        rest.remove_prefix(next);
    }
    return lines;
}

// The longest start of `word` that measures no more than `width`, and never
// less than one character, so a window narrower than a letter still moves on.
size_t FittingLength(std::u16string_view word, int width, const LineMeasure& measure)
{
    size_t length = 1;
    while (length < word.size() && measure(word.substr(0, length + 1)) <= width) ++length;
    return length;
}

// Wraps one stretch of text between forced breaks, word by word. The spaces
// before the first word, at each break and after the last word are dropped.
void WrapWords(std::u16string_view paragraph, int width, const LineMeasure& measure,
               std::vector<std::u16string>& lines)
{
    std::u16string line;
    size_t position = 0;
    for (;;) {
        const size_t start = paragraph.find_first_not_of(u' ', position);
        if (start == std::u16string_view::npos) break;
        size_t end = paragraph.find(u' ', start);
        if (end == std::u16string_view::npos) end = paragraph.size();
        const std::u16string_view gap = paragraph.substr(position, start - position);
        std::u16string_view word = paragraph.substr(start, end - start);
        position = end;
        if (!line.empty()) {
            std::u16string joined = line;
            joined.append(gap).append(word);
            if (measure(joined) <= width) {
                line = std::move(joined);
                continue;
            }
            lines.push_back(std::move(line));
        }
        while (measure(word) > width) {
            const size_t cut = FittingLength(word, width, measure);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
}

// Every non-empty line back in Shift-JIS: breaks at the start or end of the
// text, or doubled ones, leave no blank line.
MessageLines NonEmptyLines(const std::vector<std::u16string>& wideLines)
{
    MessageLines lines;
    for (const std::u16string& line : wideLines) {
        if (!line.empty()) lines.push_back(Utf16ToSjis(line));
    }
    return lines;
}

// English is measured at the game's default size whatever size the last
// screen left the font at, as the Japanese layout counts with that size.
MessageLines LayoutWordsWithDefaultFont(const std::string& text, int width)
{
    const int previousSize = FontSize();
    SetFontSize(SystemValues[SysFontSize]);
    MessageLines lines = LayoutMessageByWords(text, width, [](std::u16string_view line) {
        return TextWidth(Utf16ToSjis(std::u16string(line)));
    });
    SetFontSize(previousSize);
    return lines;
}

} // namespace

int MessageCharsPerLine(int fontSize, int width)
{
    const int spacing = fontSize / 5;
    const int step = fontSize + spacing;
    const int perLine = step > 0 ? width / step : width;
    // A window narrower than one character still shows one per line instead of none.
    return perLine > 0 ? perLine : 1;
}

int MessageLinePitch(int fontSize) { return fontSize + fontSize / 4; }

MessageLines LayoutMessageAt(const std::string& text, int width, int fontSize)
{
    const std::u16string wide = SjisToUtf16(text);
    const size_t perLine = static_cast<size_t>(MessageCharsPerLine(fontSize, width));
    return NonEmptyLines(SplitMessage(wide, perLine));
}

MessageLines LayoutMessageByWords(const std::string& text, int width, const LineMeasure& measure)
{
    const std::u16string wide = SjisToUtf16(text);
    std::u16string_view rest = wide;
    std::vector<std::u16string> lines;
    for (;;) {
        const size_t mark = rest.find_first_of(BreakMarks);
        WrapWords(rest.substr(0, mark), width, measure, lines);
        if (mark == std::u16string_view::npos) break;
        const size_t next = rest.find_first_not_of(BreakMarks, mark);
        if (next == std::u16string_view::npos) break;
        rest.remove_prefix(next);
    }
    return NonEmptyLines(lines);
}

MessageLines LayoutMessage(const std::string& text, int width)
{
    if (CurrentLanguage() == Language::Japanese) return LayoutMessageAt(text, width, SystemValues[SysFontSize]);
    return LayoutWordsWithDefaultFont(text, width);
}

MessageLines FirstWindowOf(const MessageLines& lines)
{
    const size_t shown = lines.size() < MessageWindowLines ? lines.size() : MessageWindowLines;
    return MessageLines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown));
}

MessageLines DrawMessageLinesWith(const MessageLines& lines, int topY, int fontSize,
                                  const MessageLineDrawer& draw)
{
    const int pitch = MessageLinePitch(fontSize);
    const size_t shown = lines.size() < MessageWindowLines ? lines.size() : MessageWindowLines;
    for (size_t i = 0; i < shown; ++i) draw(MessageTextX, topY + static_cast<int>(i) * pitch, lines[i]);
    return MessageLines(lines.begin() + static_cast<std::ptrdiff_t>(shown), lines.end());
}

MessageLines DrawMessageLines(const MessageLines& lines, int topY, unsigned colour, unsigned edgeColour)
{
    return DrawMessageLinesWith(lines, topY, SystemValues[SysFontSize],
                                [colour, edgeColour](int x, int y, const std::string& line) {
                                    DrawText(x, y, line, colour, edgeColour);
                                });
}
