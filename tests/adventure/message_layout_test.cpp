/*
 * Checks how message text is cut into lines and how those lines are drawn. One layout breaks after
 * a fixed number of characters, the other at spaces using a width function passed in, and
 * LayoutMessage picks between them by the current language. Tables of cases cover the first two
 * directly, without starting the platform, while the language tests start it headless to measure
 * with a real font. The last tests record the draw calls and check that lines beyond the fifth are
 * handed back to the caller.
 */
#include "adventure/message_layout.h"
#include "core/clock.h"
#include "core/language.h"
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

// One row for the layout by character count. The width is in pixels, and an empty list of lines
// means the text must give no line at all.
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

// A width of 468 holds 24 characters at size 16 and 19 at size 20, fewer than plain division by
// the size would give (29 and 23). Single-byte letters count the same as full-width ones: 200
// letters and a Z are 201 characters, so eight lines of 24 and one of 9. The table uses Kana24,
// which therefore has to be defined above it.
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

// The comparison is made on Shift-JIS bytes, so a line cut between the two bytes of a character
// would not match.
TEST_P(MessageLayout, BreaksTheTextIntoTheExpectedLines)
{
    const LayoutCase& c = GetParam();
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines) expected.push_back(Utf16ToSjis(line));
    EXPECT_EQ(LayoutMessageAt(Utf16ToSjis(c.text), c.width, c.fontSize), expected);
}

// Test names may hold only letters, digits and underscores, so the index names the case and the
// sentence in its name field appears through the trace when a check fails.
INSTANTIATE_TEST_SUITE_P(Cases, MessageLayout, ::testing::ValuesIn(LayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// English wrapping measured without a font: every character is 10 pixels
// wide, so a window of 100 pixels holds ten.
struct WordsCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> lines;
};

// The width function receives decoded UTF-16, so a kana of two Shift-JIS bytes still counts as one
// character of 10 pixels.
int TenPixelsEach(std::u16string_view line) { return static_cast<int>(line.size()) * 10; }

// The limit is inclusive: "four fives" is 10 characters and exactly 100 pixels, so it stays whole,
// while one letter more sends the second word down. A word of 23 letters is cut into 10, 10 and 3,
// and what is left of a cut word shares its line with the next words if they fit.
const WordsCase WordsCases[] = {
    {"a word that just fits stays on the line", u"four fives", {u"four fives"}},
    {"a word that does not fit moves whole", u"four fivesx", {u"four", u"fivesx"}},
    {"a word longer than a line starts its own line and is cut", u"go abcdefghijklmnopqrstuvw",
     {u"go", u"abcdefghij", u"klmnopqrst", u"uvw"}},
    {"the rest of a cut word takes the next words", u"abcdefghijkl mn", {u"abcdefghij", u"kl mn"}},
    {"marks next to spaces break without showing the spaces", u"Hello @ world $$ again",
     {u"Hello", u"world", u"again"}},
    {"marks with only spaces between them give no empty line", u"Hi @ @ there", {u"Hi", u"there"}},
    {"spaces at both ends are not drawn", u"  end.   ", {u"end."}},
    {"spaces at a wrap point are not drawn", u"aaaaaaaaa    bbb", {u"aaaaaaaaa", u"bbb"}},
    {"spaces between words on one line are kept", u"a  b", {u"a  b"}},
    {"a page that fills the window exactly",
     u"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee",
     {u"aaaaaaaaaa", u"bbbbbbbbbb", u"cccccccccc", u"dddddddddd", u"eeeeeeeeee"}},
    {"one word more is a sixth line, nothing is dropped",
     u"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee f",
     {u"aaaaaaaaaa", u"bbbbbbbbbb", u"cccccccccc", u"dddddddddd", u"eeeeeeeeee", u"f"}},
    {"marks alone give nothing", u"@$ @", {}},
    {"an empty text gives nothing", u"", {}},
    // "ァ" (0x8340) ends in the byte '@' and is no break.
    {"a Shift-JIS trail byte 0x40 is not a mark", u"ァァ@ァ", {u"ァァ", u"ァ"}},
};

class MessageWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MessageWords, WrapsAtSpacesWithinTheWidth)
{
    const WordsCase& c = GetParam();
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines) expected.push_back(Utf16ToSjis(line));
    EXPECT_EQ(LayoutMessageByWords(Utf16ToSjis(c.text), 100, TenPixelsEach), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageWords, ::testing::ValuesIn(WordsCases),
                         [](const ::testing::TestParamInfo<WordsCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// Each letter is 10 pixels wide and the window 5, so nothing fits. The layout must still take one
// letter per line, or it would make no progress. This is a plain test that does not use the
// fixture class of the same name.
TEST(MessageWords, AWindowNarrowerThanALetterStillShowsEveryLetter)
{
    EXPECT_EQ(LayoutMessageByWords("abc", 5, TenPixelsEach), (MessageLines{"a", "b", "c"}));
}

// The layout the game uses follows the current language; English is measured
// with the real default font at the default size.
class CurrentLanguageLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformConfig config;
        config.backend = PlatformBackend::Headless;
        ASSERT_TRUE(PlatformStart(config));
        // The size setting and the font's current size are separate values. Both start at 16, and
        // the English test then changes only the second.
        SystemValues[SysFontSize] = 16;
        SetFontSize(16);
    }
    void TearDown() override
    {
        // The language is global state, so it is put back for whichever test runs next.
        SetCurrentLanguage(Language::Japanese);
        PlatformShutdown();
    }
};

// The words are parted by single spaces and there are no break marks, so joining the English lines
// with one space must give back exactly this text.
const std::string Sentence =
    "The old lighthouse keeper said the storm would pass by morning, but the sea "
    "had other plans for the little harbour town that night.";

TEST_F(CurrentLanguageLayout, JapaneseCountsCharactersAsBefore)
{
    SetCurrentLanguage(Language::Japanese);
    // 24 characters to a line at the default size, words cut where they fall.
    const MessageLines expected = {"The old lighthouse keepe", "r said the storm would p", "ass by morning, but the ",
                                   "sea had other plans for ", "the little harbour town ", "that night."};
    EXPECT_EQ(LayoutMessage(Sentence, 468), expected);
}

TEST_F(CurrentLanguageLayout, EnglishFillsLinesUpToTheWidthWithTheRealFont)
{
    SetCurrentLanguage(Language::English);
    SetFontSize(32);  // a screen that draws bigger left the font so
    const MessageLines lines = LayoutMessage(Sentence, 468);
    // The layout has to hand the font back at the size it found, even though it measures at the
    // default size.
    EXPECT_EQ(FontSize(), 32);
    // TextWidth measures at the current size, so the font returns to 16 before the lines are
    // checked against 468.
    SetFontSize(16);
    // With a single line the check for full lines would never run, so at least one wrap is
    // required.
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(TextWidth(lines[i]), 468) << lines[i];
        joined += (i == 0 ? "" : " ") + lines[i];
        // Each line is as full as it can be: the next line's first word would not fit.
        if (i + 1 < lines.size()) {
            // If the next line is one word, find returns npos and substr takes the whole line.
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(TextWidth(lines[i] + " " + next), 468) << lines[i];
        }
    }
    EXPECT_EQ(joined, Sentence);
}

// The defaulted comparison lets whole lists of recorded draw calls be compared at once.
struct DrawnLine {
    int x;
    int y;
    std::string text;
    bool operator==(const DrawnLine&) const = default;
};

// Five lines are drawn at a pitch of 20 for font size 16, from 360 down to 440. The other two come
// back in order and are not drawn, so a caller can show them afterwards.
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

// The pitch is five quarters of the font size: 20 gives 25, so the lines lie at 90, 115 and 140.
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
