// Blend modes, mirrored, stretched, region and turned drawing, triangles.
#include "platform/platform_fixture.h"

#include <cmath>

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Grey{100, 150, 200};
constexpr double QuarterTurn = 3.14159265358979323846 / 2;

using DrawingTest = HeadlessPlatform;

struct BlendCase {
    const char* name;
    int mode;
    int parameter;
    Rgb expected;   // the picture (200, 100, 50) drawn over (100, 150, 200)
};

// The expected colours follow from the two pixels. Alpha 128 gives red (200 * 128 + 100 * 127) /
// 255 = 150. Inverted first turns 200 into 255 - 200 = 55, then fades it in the same way to 77.
// Multiply gives 200 * 100 / 255 = 78. Near leaves room for rounding.
TEST_F(DrawingTest, EachBlendModeOnAKnownPixel)
{
    WriteBmp24("paint.bmp", 2, 1, {{200, 100, 50}, Black});
    const int paint = LoadPicture("paint.bmp");
    const BlendCase cases[] = {
        {"normal", BlendNone, 0, {200, 100, 50}},
        {"alpha 255", BlendAlpha, 255, {200, 100, 50}},
        {"alpha 128", BlendAlpha, 128, {150, 125, 125}},
        {"alpha 0", BlendAlpha, 0, Grey},
        {"inverted 255", BlendInvertedAlpha, 255, {55, 155, 205}},
        {"inverted 128", BlendInvertedAlpha, 128, {77, 152, 202}},
        {"multiply 255", BlendMultiply, 255, {78, 58, 39}},
        {"unknown mode draws normally", 7, 255, {200, 100, 50}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        FillRect(0, 0, 4, 4, Grey);
        SetBlend(c.mode, c.parameter);
        DrawPicture(1, 1, paint, true);
        // The mode is put back so that the next case's background is prepared under normal
        // drawing.
        SetBlend(BlendNone, 0);
        EXPECT_TRUE(Near(PixelAt(1, 1), c.expected));
        // The black pixel is the transparent colour: every mode leaves the screen alone there.
        EXPECT_TRUE(Near(PixelAt(2, 1), Grey));
    }
}

// White leaves the screen as it is (100 * 255 / 255 = 100) and black takes it to 0. With
// transparency off black is an ordinary colour, so the second pixel is darkened instead of
// skipped.
TEST_F(DrawingTest, MultiplyWithoutTransparencyDarkensWithBlack)
{
    WriteBmp24("paint.bmp", 2, 1, {White, Black});
    const int paint = LoadPicture("paint.bmp");
    FillRect(0, 0, 4, 4, Grey);
    SetBlend(BlendMultiply, 255);
    DrawPicture(1, 1, paint, false);
    SetBlend(BlendNone, 0);
    EXPECT_TRUE(Near(PixelAt(1, 1), Grey));
    EXPECT_TRUE(Near(PixelAt(2, 1), Black));
}

// Fading, multiplying at full strength and tinting text change only how a
// texture is drawn, never the texture: no texture is made when only the
// colour or the strength changes. A weakened multiply has a look of its own,
// made again for each strength (see picture_textures.cpp).
TEST_F(DrawingTest, ColourChangesReuseTheirTextures)
{
    WriteBmp24("paint.bmp", 2, 1, {{200, 100, 50}, Black});
    const int paint = LoadPicture("paint.bmp");
    const auto textures = [] { return CountPlatformResources().textures; };
    const auto drawWith = [paint](int mode, int parameter) {
        SetBlend(mode, parameter);
        DrawPicture(1, 1, paint, true);
        SetBlend(BlendNone, 0);
    };
    drawWith(BlendAlpha, 100);
    // Later counts are compared with this one, so the test stops here if the first draw made
    // anything but one texture.
    ASSERT_EQ(textures(), 1);
    for (int parameter : {40, 200}) drawWith(BlendAlpha, parameter);
    drawWith(BlendMultiply, 255);
    drawWith(BlendAlpha, 10);
    EXPECT_EQ(textures(), 1) << "faded and multiplied from the one texture";
    // The return to 100 comes after 120 has replaced the first look, so it has to be made again.
    // The total stays at 2: the plain texture and the current weakened one.
    for (int parameter : {100, 120, 100}) drawWith(BlendMultiply, parameter);
    EXPECT_EQ(textures(), 2) << "one weakened multiply look at a time";
    // Both text colours change each time, the second being the complement of the first (0xFF0000
    // with 0x00FFFF). The mask removes the top byte that the inversion fills.
    for (unsigned colour : {0xFF0000u, 0x0000FFu, 0x123456u}) DrawText(0, 0, "Tessaroon", colour, ~colour & 0xFFFFFFu);
    EXPECT_EQ(CountPlatformResources().textTextures, 1);
}

// A 2x1 picture, red then blue, shows where pixels land.
class PlacementTest : public HeadlessPlatform {
protected:
    // The base set-up comes first because loading the picture needs the started platform.
    void SetUp() override
    {
        HeadlessPlatform::SetUp();
        WriteBmp24("pair.bmp", 2, 1, {Red, Blue});
        pair = LoadPicture("pair.bmp");
        ASSERT_NE(pair, -1);
    }
    // Compares pixels from x to the right with no tolerance. Callers include the black pixels
    // beside the picture, so one drawn too wide or a pixel off also fails.
    void ExpectRow(int x, int y, const std::vector<Rgb>& colours)
    {
        for (size_t i = 0; i < colours.size(); ++i)
            EXPECT_TRUE(Near(PixelAt(x + static_cast<int>(i), y), colours[i], 0)) << "x " << x + static_cast<int>(i);
    }
    int pair = -1;
};

TEST_F(PlacementTest, MirroredSwapsLeftAndRight)
{
    DrawPictureMirrored(10, 10, pair, false);
    ExpectRow(9, 10, {Black, Blue, Red, Black});
}

TEST_F(PlacementTest, StretchedFillsTheRectangleAndReversedCornersMirror)
{
    // The right and bottom edges are not drawn: from 10 to 14 is four columns, two for each source
    // pixel, and row 12 stays black.
    DrawPictureStretched(10, 10, 14, 12, pair, false);
    ExpectRow(10, 10, {Red, Red, Blue, Blue, Black});
    ExpectRow(10, 11, {Red, Red, Blue, Blue, Black});
    ExpectRow(10, 12, {Black});
    // With the left edge at 24 and the right at 20, columns 20 to 23 are filled, blue first.
    DrawPictureStretched(24, 20, 20, 21, pair, false);
    ExpectRow(20, 20, {Blue, Blue, Red, Red, Black});
}

TEST_F(PlacementTest, RegionDrawsOnlyThePartInsideThePicture)
{
    DrawPictureRegion(10, 10, 1, 0, 1, 1, pair, false);
    ExpectRow(9, 10, {Black, Blue, Black});
    // A region reaching past the left edge keeps the inside part where it belongs.
    DrawPictureRegion(20, 20, -1, 0, 3, 1, pair, false);
    ExpectRow(20, 20, {Black, Red, Blue, Black});
    // The region starts at column 5 of a picture two wide, so nothing of it is left to draw.
    DrawPictureRegion(30, 30, 5, 0, 2, 1, pair, false);
    ExpectRow(30, 30, {Black, Black});
}

struct TurnCase {
    int orientation;   // stage-object orientation: quarter turns, plus a mirror from 4
    Rgb topLeft, topRight, bottomLeft, bottomRight;
};

// Turns are clockwise, and the mirror is applied before the turn. For orientation 5 the mirrored
// picture is green, red over white, blue, and a quarter turn makes it white, green over blue, red.
// Turning first would give orientation 7 instead.
TEST_F(DrawingTest, TurnedDrawingInTheEightOrientations)
{
    // Top row red, green; bottom row blue, white.
    WriteBmp24("square.bmp", 2, 2, {Red, Green, Blue, White});
    const int square = LoadPicture("square.bmp");
    const TurnCase cases[] = {
        {0, Red, Green, Blue, White},   {1, Blue, Red, White, Green},   {2, White, Blue, Green, Red},
        {3, Green, White, Red, Blue},   {4, Green, Red, White, Blue},   {5, White, Green, Blue, Red},
        {6, Blue, White, Red, Green},   {7, Red, Blue, Green, White},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE("orientation " + std::to_string(c.orientation));
        ClearScreen();
        // The point given is the centre: a 2x2 picture about (11, 11) covers columns and rows 10
        // and 11.
        DrawPictureTurned(11, 11, 1.0, (c.orientation % 4) * QuarterTurn, square, false, c.orientation >= 4);
        // Zero tolerance means that a quarter turn, whose angle is not exact in floating point,
        // must still mix no neighbouring colours.
        EXPECT_TRUE(Near(PixelAt(10, 10), c.topLeft, 0));
        EXPECT_TRUE(Near(PixelAt(11, 10), c.topRight, 0));
        EXPECT_TRUE(Near(PixelAt(10, 11), c.bottomLeft, 0));
        EXPECT_TRUE(Near(PixelAt(11, 11), c.bottomRight, 0));
        EXPECT_TRUE(Near(PixelAt(12, 11), Black, 0));
        EXPECT_TRUE(Near(PixelAt(9, 11), Black, 0));
    }
}

TEST_F(PlacementTest, TurnedScalesAboutTheCentre)
{
    // At scale 2 the 2x1 picture becomes 4x2 about (20, 20), covering columns 18 to 21 and rows 19
    // and 20.
    DrawPictureTurned(20, 20, 2.0, 0.0, pair, false, false);
    ExpectRow(17, 19, {Black, Red, Red, Blue, Blue, Black});
    ExpectRow(17, 20, {Black, Red, Red, Blue, Blue, Black});
    ExpectRow(18, 21, {Black});
    // A scale of zero is accepted and draws nothing.
    DrawPictureTurned(40, 40, 0.0, 0.0, pair, false, false);
    ExpectRow(39, 40, {Black, Black});
}

TEST_F(DrawingTest, FilledTriangleCoversItsInsideOnly)
{
    // The slanted edge runs along x + y = 50: (20, 25) adds up to 45 and is inside, (35, 35) to 70
    // and is outside.
    DrawFilledTriangle(10, 10, 40, 10, 10, 40, MakeColour(255, 128, 0));
    EXPECT_TRUE(Near(PixelAt(12, 12), Rgb{255, 128, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(20, 25), Rgb{255, 128, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(35, 35), Black, 0));
    EXPECT_TRUE(Near(PixelAt(9, 12), Black, 0));
    SetBlend(BlendAlpha, 128);
    DrawFilledTriangle(100, 100, 140, 100, 100, 140, MakeColour(200, 200, 200));
    SetBlend(BlendNone, 0);
    // Triangles follow the blend mode too: 200 * 128 / 255 over black is about 100.
    EXPECT_TRUE(Near(PixelAt(105, 105), Rgb{100, 100, 100}));
}

TEST(Colour, MakeColourPacksAndClamps)
{
    EXPECT_EQ(MakeColour(0x12, 0x34, 0x56), 0x123456u);
    // Each part is limited to 0..255 before packing, so 300 becomes FF and -5 becomes 00 without
    // spilling into its neighbours.
    EXPECT_EQ(MakeColour(300, -5, 255), 0xFF00FFu);
}

} // namespace

namespace {

// A headless run that leaves drawing out (to time the game's logic alone)
// still loads and measures, but nothing reaches the screen.
TEST(DrawingSwitch, HeadlessWithoutDrawingLeavesTheScreenUntouched)
{
    // This test does not use the fixture, so it makes its own folder and platform and must put the
    // working directory back for the tests that follow.
    const auto previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaroon-nodraw-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so the pattern is the real path only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::current_path(pattern);
    WriteBmp24("red.bmp", 2, 2, std::vector<Rgb>(4, Red));

    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.headlessDrawing = false;
    ASSERT_TRUE(PlatformStart(config));
    const int red = LoadPicture("red.bmp");
    int width = 0;
    int height = 0;
    EXPECT_TRUE(PictureSize(red, width, height));
    EXPECT_EQ(width, 2);
    EXPECT_GT(TextWidth("ab"), 0);
    DrawPicture(0, 0, red, false);
    DrawFilledTriangle(0, 0, 10, 0, 0, 10, MakeColour(0, 255, 0));
    DrawText(0, 0, "ab", MakeColour(255, 255, 255), 0);
    PresentScreen();
    // Starting at -1 shows that the zeros were really read: values left untouched would add up to
    // -3.
    int r = -1;
    int g = -1;
    int b = -1;
    EXPECT_TRUE(PresentedPixel(0, 0, r, g, b));
    EXPECT_EQ(r + g + b, 0);
    PlatformShutdown();
    std::filesystem::current_path(previous);
}

} // namespace
