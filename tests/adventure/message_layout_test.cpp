#include "adventure/message_layout.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string Repeat(std::u16string_view unit, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

struct LayoutCase {
    const char* name;
    std::u16string text;
    int width;
    int fontSize;
    std::vector<std::u16string> lines;
};

// Texts and lines are written in UTF-16 here and go through Shift-JIS as the
// game's data does.
const std::u16string Kana24 = Repeat(u"あ", 24);

const LayoutCase LayoutCases[] = {
    {"24 full-width characters fill one line", Kana24, 468, 16, {Kana24}},
    {"the 25th character starts a second line", Kana24 + u"い", 468, 16, {Kana24, u"い"}},
    {"a run of marks is one break", u"ab@@$cd", 468, 16, {u"ab", u"cd"}},
    {"a leading mark leaves no empty first line", u"@ab", 468, 16, {u"ab"}},
    {"a trailing mark gives the last line once", u"ab@", 468, 16, {u"ab"}},
    {"marks alone give nothing", u"@$@", 468, 16, {}},
    {"an empty text gives nothing", u"", 468, 16, {}},
    {"the part before a forced break is not wrapped, the rest is",
     Repeat(u"か", 30) + u"$" + Repeat(u"き", 30), 468, 16,
     {Repeat(u"か", 30), Repeat(u"き", 24), Repeat(u"き", 6)}},
    {"a long single-byte text is laid out to its end", Repeat(u"a", 200) + u"Z", 468, 16,
     {Repeat(u"a", 24), Repeat(u"a", 24), Repeat(u"a", 24), Repeat(u"a", 24), Repeat(u"a", 24),
      Repeat(u"a", 24), Repeat(u"a", 24), Repeat(u"a", 24), Repeat(u"a", 8) + u"Z"}},
    // 0x8340 is "ァ": its second byte is '@', which must not break the line.
    {"a Shift-JIS trail byte 0x40 is not a mark", u"ァァ@ァ", 468, 16, {u"ァァ", u"ァ"}},
    {"the character count follows the font size", Repeat(u"う", 20), 468, 20,
     {Repeat(u"う", 19), u"う"}},
    {"a window narrower than a character still shows every character", u"abc", 10, 16,
     {u"a", u"b", u"c"}},
};

class MessageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLayout, BreaksTheTextIntoTheExpectedLines)
{
    const LayoutCase& c = GetParam();
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines) expected.push_back(Utf16ToSjis(line));
    EXPECT_EQ(LayoutMessageAt(Utf16ToSjis(c.text), c.width, c.fontSize), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageLayout, ::testing::ValuesIn(LayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

struct DrawnLine {
    int x;
    int y;
    std::string text;
    bool operator==(const DrawnLine&) const = default;
};

TEST(MessageLines, SevenLinesDrawFiveAndReturnTheOtherTwo)
{
    const MessageLines lines = {"1", "2", "3", "4", "5", "6", "7"};
    std::vector<DrawnLine> drawn;
    const MessageLines rest = DrawMessageLinesWith(lines, 360, 16, [&](int x, int y, const std::string& text) {
        drawn.push_back({x, y, text});
    });
    const std::vector<DrawnLine> expected = {
        {132, 360, "1"}, {132, 380, "2"}, {132, 400, "3"}, {132, 420, "4"}, {132, 440, "5"}};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(rest, (MessageLines{"6", "7"}));
}

TEST(MessageLines, ThePitchFollowsTheFontSizeAndFewLinesLeaveNothing)
{
    std::vector<int> ys;
    const MessageLines rest = DrawMessageLinesWith({"a", "b", "c"}, 90, 20, [&](int, int y, const std::string&) {
        ys.push_back(y);
    });
    EXPECT_EQ(ys, (std::vector<int>{90, 115, 140}));
    EXPECT_TRUE(rest.empty());
}

} // namespace
