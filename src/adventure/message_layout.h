// Message text layout shared by the adventure scenes and the in-stage dialogue:
// breaking a Shift-JIS text into screen lines, and drawing them five at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One screen line per entry, never empty, in Shift-JIS.
using MessageLines = std::vector<std::string>;

// The message board holds this many lines at once.
constexpr int MessageWindowLines = 5;
// Left edge of the text inside the board.
constexpr int MessageTextX = 132;

// Characters per line for a font size: width / (size + size / 5), at least one.
int MessageCharsPerLine(int fontSize, int width);
// Vertical distance between two lines for a font size: size + size / 4.
int MessageLinePitch(int fontSize);

// Japanese text: breaks `text` into lines `width` pixels wide at the given
// font size. '@' and '$' force a break (a run of them is one break and is not
// shown); other lines are cut every MessageCharsPerLine characters. Works on
// UTF-16, so a double-byte character is never split. Every character of the
// text ends up in some line.
MessageLines LayoutMessageAt(const std::string& text, int width, int fontSize);

// The pixel width of one line of text.
using LineMeasure = std::function<int(std::u16string_view line)>;

// English text: words wrap at spaces so that no line measures more than
// `width`. A word that does not fit moves whole to the next line; a word
// longer than a line starts a line of its own and is cut after its last
// character that fits. '@' and '$' break as above. Spaces at a break and at
// either end of a line are not kept; the spaces between two words on one line
// are kept as written. Every word ends up in some line.
MessageLines LayoutMessageByWords(const std::string& text, int width, const LineMeasure& measure);

// The layout of the current language at the game's default font size: the
// character count for Japanese, words measured with the default font for
// English.
MessageLines LayoutMessage(const std::string& text, int width);

// Draws line i of a message at (x, y).
using MessageLineDrawer = std::function<void(int x, int y, const std::string& line)>;

// The first five lines: what one window of the board shows.
MessageLines FirstWindowOf(const MessageLines& lines);

// Hands the first five lines to `draw`, one pitch apart from topY, and returns
// the lines after them (empty when five or fewer were given).
MessageLines DrawMessageLinesWith(const MessageLines& lines, int topY, int fontSize,
                                  const MessageLineDrawer& draw);
// The same with the game's default font, in `colour` with an `edgeColour` outline.
MessageLines DrawMessageLines(const MessageLines& lines, int topY, unsigned colour, unsigned edgeColour);
