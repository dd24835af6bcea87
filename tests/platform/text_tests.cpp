// Shift-JIS conversions, text width and text drawing.
#include "platform/platform_fixture.h"

namespace {

// "あいう" and "日本語" in Shift-JIS.
const std::string FullWidthSjis = "\x82\xa0\x82\xa2\x82\xa4";
const std::string JapaneseSjis = "\x93\xfa\x96\x7b\x8c\xea";

TEST(TextEncoding, ShiftJisRoundTripsJapaneseText)
{
    EXPECT_EQ(SjisToUtf16(FullWidthSjis), u"あいう");
    EXPECT_EQ(SjisToUtf16(JapaneseSjis), u"日本語");
    EXPECT_EQ(SjisToUtf16("Stage 1"), u"Stage 1");
    EXPECT_EQ(SjisToUtf16("\xb1"), u"\uff71");   // half-width katakana
    const std::u16string mixed = u"開始するステージを選択してください。ＡＢＣ abc 123";
    EXPECT_EQ(SjisToUtf16(Utf16ToSjis(mixed)), mixed);
    EXPECT_EQ(Utf16ToSjis(u"日本語"), JapaneseSjis);
    EXPECT_EQ(SjisToUtf16(""), u"");
    EXPECT_EQ(Utf16ToSjis(u""), "");
}

TEST(TextEncoding, UnconvertibleBytesBecomeQuestionMarks)
{
    EXPECT_EQ(SjisToUtf16("a\x82"), u"a?");                  // lead byte cut off at the end
    EXPECT_EQ(Utf16ToSjis(u"a\U0001F600b"), "a?b");          // no such character in Shift-JIS
    EXPECT_EQ(Utf16ToSjis(u"x\xd800y"), "x?y");               // lone surrogate
    EXPECT_EQ(Utf16ToSjis(u"한"), "?");
}

using TextTest = HeadlessPlatform;

TEST_F(TextTest, FullWidthCharactersMeasureTwiceHalfWidthOnes)
{
    EXPECT_EQ(FontSize(), 16);
    const int full = TextWidth(FullWidthSjis);
    const int half = TextWidth("abc");
    EXPECT_GT(half, 0);
    EXPECT_NEAR(full, 2 * half, 2);
    EXPECT_NEAR(full, 48, 2);   // 16 pixels per full-width character at size 16
    EXPECT_EQ(TextWidth(""), 0);
    SetFontSize(32);
    EXPECT_EQ(FontSize(), 32);
    EXPECT_NEAR(TextWidth(FullWidthSjis), 2 * full, 2);
    SetFontSize(0);
    EXPECT_EQ(FontSize(), 32);
}

struct Counts {
    int body = 0;
    int edge = 0;
    int other = 0;
};

Counts CountColours(int x1, int y1, int x2, int y2)
{
    Counts counts;
    PresentScreen();
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            int r = 0, g = 0, b = 0;
            PresentedPixel(x, y, r, g, b);
            if (r > 200 && g > 200 && b > 200) ++counts.body;
            else if (r > 150 && g < 60 && b < 60) ++counts.edge;
            else if (r + g + b > 0) ++counts.other;
        }
    return counts;
}

TEST_F(TextTest, DrawTextPaintsTheBodyOverItsEdge)
{
    DrawText(100, 100, JapaneseSjis, MakeColour(255, 255, 255), MakeColour(255, 0, 0));
    const Counts drawn = CountColours(95, 95, 160, 125);
    EXPECT_GT(drawn.body, 30);
    EXPECT_GT(drawn.edge, 30);
    // Nothing leaks outside the text's box plus its one-pixel edge.
    const Counts outside = CountColours(160, 95, 200, 125);
    EXPECT_EQ(outside.body + outside.edge + outside.other, 0);
}

TEST_F(TextTest, CachedTextRedrawsIdenticallyAndDifferentColoursShowUp)
{
    DrawText(10, 10, "Score", MakeColour(255, 255, 255), MakeColour(255, 0, 0));
    DrawText(10, 40, "Score", MakeColour(255, 0, 0), MakeColour(255, 0, 0));
    const Counts white = CountColours(5, 5, 80, 35);
    const Counts red = CountColours(5, 35, 80, 65);
    EXPECT_GT(white.body, 10);
    EXPECT_EQ(red.body, 0);
    EXPECT_GT(red.edge, white.edge);
}

// The status line's "Time_" at the default size: the underscore, which the
// font's own hinting would squeeze to nothing, is drawn below the baseline,
// and the text measures what it always did (eight pixels a character).
TEST_F(TextTest, TheUnderscoreOfTimeIsDrawnAtSixteen)
{
    ASSERT_EQ(FontSize(), 16);
    EXPECT_EQ(TextWidth("Time_000"), 64);
    DrawText(100, 100, "Time_000", MakeColour(255, 255, 255), MakeColour(255, 0, 0));
    // Under the fifth character, below the other characters' feet and edges:
    // the thin line is drawn lightly, so every lit pixel counts.
    const Counts underscore = CountColours(132, 115, 140, 120);
    EXPECT_GE(underscore.body + underscore.edge + underscore.other, 8);
    const Counts besides = CountColours(100, 115, 131, 120);  // short of its edge
    EXPECT_EQ(besides.body + besides.edge + besides.other, 0);
}

} // namespace
