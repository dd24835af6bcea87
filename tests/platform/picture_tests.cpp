// Loading pictures, transparency, cells, derived pictures and CPU-side images.
#include "platform/platform_fixture.h"

namespace {

// Green is the ground behind the pictures in the transparency test. Black is both the colour left
// out of pictures without alpha and what an untouched screen shows.
constexpr Rgb Green{0, 200, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Black{0, 0, 0};

using PictureTest = HeadlessPlatform;

struct TransparencyCase {
    const char* name;
    // Chooses the file: alpha.bmp when true, plain.bmp when false.
    bool withAlpha;
    // Passed to DrawPicture as its last argument.
    bool transparent;
    Rgb first;    // the pixel that is black (no alpha) or fully transparent blue (alpha)
    Rgb second;   // red (no alpha) or opaque black (alpha)
};

TEST_F(PictureTest, TransparencyFollowsAlphaChannelOrBlackKey)
{
    WriteBmp24("plain.bmp", 2, 1, {Black, Red});
    // The pixels are 0xAARRGGBB: the first is full blue with alpha 0, the second black with alpha
    // 255. Drawn opaque, the first has to show its blue, which proves that alpha is then ignored.
    WriteBmp32("alpha.bmp", 2, 1, {0x000000FFu, 0xFF000000u});
    const TransparencyCase cases[] = {
        {"no alpha, transparent: black is left out", false, true, Green, Red},
        {"no alpha, opaque: black is drawn", false, false, Black, Red},
        {"alpha, transparent: alpha 0 left out, opaque black kept", true, true, Green, Black},
        {"alpha, opaque: whole rectangle drawn", true, false, Blue, Black},
    };
    for (const TransparencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        FillRect(0, 0, 8, 8, Green);
        const int picture = LoadPicture(c.withAlpha ? "alpha.bmp" : "plain.bmp");
        ASSERT_NE(picture, -1);
        DrawPicture(2, 2, picture, c.transparent);
        EXPECT_TRUE(Near(PixelAt(2, 2), c.first));
        EXPECT_TRUE(Near(PixelAt(3, 2), c.second));
        // The picture is two pixels wide, so the column after it has to keep the ground.
        EXPECT_TRUE(Near(PixelAt(4, 2), Green));
        ReleasePicture(picture);
    }
}

TEST_F(PictureTest, MissingOrUndecodableFileIsMinusOne)
{
    std::FILE* junk = std::fopen("junk.bmp", "wb");
    std::fputs("not a picture at all", junk);
    std::fclose(junk);
    EXPECT_EQ(LoadPicture("absent.bmp"), -1);
    EXPECT_EQ(LoadPicture("junk.bmp"), -1);
    EXPECT_EQ(LoadPictureCells("absent.bmp", 3, 3, 1, 1, 1), (std::vector<int>{-1, -1, -1}));
}

// A 4x2 picture cut into four 2x1 cells, two across and two down.
class CellTest : public HeadlessPlatform {
protected:
    void SetUp() override
    {
        // The base has to come first: it enters the temporary directory and starts the platform.
        // Written earlier, cells.bmp would land in the directory the tests were run from.
        HeadlessPlatform::SetUp();
        WriteBmp24("cells.bmp", 4, 2,
                   {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}, {60, 0, 0}, {70, 0, 0}, {80, 0, 0}});
    }
};

TEST_F(CellTest, CellsAreCutLeftToRightThenTopToBottom)
{
    // The arguments after the name are the number of cells, cells across, cells down, and the
    // width and height of one cell. Cell 0 holds 10 and 20, cell 1 holds 30 and 40, and cell 2
    // begins the lower row with 50.
    const std::vector<int> cells = LoadPictureCells("cells.bmp", 4, 2, 2, 2, 1);
    ASSERT_EQ(cells.size(), 4u);
    const int expectedLeft[] = {10, 30, 50, 70};
    for (size_t i = 0; i < cells.size(); ++i) {
        int w = 0, h = 0;
        ASSERT_TRUE(PictureSize(cells[i], w, h));
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        DrawPicture(static_cast<int>(i) * 10, 0, cells[i], false);
    }
    for (int i = 0; i < 4; ++i) {
        // Tolerance 0, as the colours must come through exactly. PixelAt presents each time and
        // nothing is redrawn in between, so this loop also needs the back buffer to survive a
        // present.
        EXPECT_TRUE(Near(PixelAt(i * 10, 0), Rgb{expectedLeft[i], 0, 0}, 0)) << "cell " << i;
        EXPECT_TRUE(Near(PixelAt(i * 10 + 1, 0), Rgb{expectedLeft[i] + 10, 0, 0}, 0)) << "cell " << i;
        EXPECT_TRUE(Near(PixelAt(i * 10 + 2, 0), Black, 0)) << "cell " << i;
    }
}

TEST_F(CellTest, MirroredCellShowsOnlyItsOwnPixels)
{
    const std::vector<int> cells = LoadPictureCells("cells.bmp", 4, 2, 2, 2, 1);
    // Cell 0 holds 10, 20 and so shows 20, 10. Mirroring the whole sheet instead of the cell would
    // bring in pixels of its neighbour.
    DrawPictureMirrored(10, 10, cells[0], false);
    DrawPictureMirrored(20, 10, cells[1], false);
    // This call places the picture by its centre: two pixels wide at x = 31, it covers columns 30
    // and 31. Scale 1 and angle 0 leave just the mirroring asked for by the last flag.
    DrawPictureTurned(31, 10, 1.0, 0.0, cells[2], false, true);
    EXPECT_TRUE(Near(PixelAt(10, 10), Rgb{20, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(11, 10), Rgb{10, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(20, 10), Rgb{40, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(21, 10), Rgb{30, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(30, 10), Rgb{60, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(31, 10), Rgb{50, 0, 0}, 0));
}

TEST_F(CellTest, GridThatDoesNotFitGivesOnlyMinusOnes)
{
    EXPECT_EQ(LoadPictureCells("cells.bmp", 2, 1, 1, 5, 1), (std::vector<int>{-1, -1}));   // wider than the picture
    // The grid holds 2 x 2 = 4 cells. Asking for a fifth fails the whole load, so the four that
    // would fit are -1 too.
    EXPECT_EQ(LoadPictureCells("cells.bmp", 5, 2, 2, 2, 1), std::vector<int>(5, -1));     // more cells than the grid
    EXPECT_EQ(LoadPictureCells("cells.bmp", 2, 0, 1, 2, 1), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(LoadPictureCells("cells.bmp", 0, 1, 1, 1, 1).empty());
}

TEST_F(CellTest, DerivedPictureSharesPixelsAndOutlivesItsSource)
{
    const std::vector<int> cells = LoadPictureCells("cells.bmp", 4, 2, 2, 2, 1);
    // The position counts from the cell's own corner, not the sheet's: cell 3 holds 70 and 80, so
    // column 1 is the 80.
    const int derived = DerivePicture(1, 0, 1, 1, cells[3]);
    ASSERT_NE(derived, -1);
    int w = 0, h = 0;
    EXPECT_TRUE(PictureSize(derived, w, h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    // With every cell released, the derived picture alone has to keep the shared pixels alive.
    for (int cell : cells) ReleasePicture(cell);
    EXPECT_FALSE(PictureSize(cells[3], w, h));
    // w was 1 from the query above, so 0 shows that the failed one cleared it.
    EXPECT_EQ(w, 0);
    DrawPicture(5, 5, derived, false);
    EXPECT_TRUE(Near(PixelAt(5, 5), Rgb{80, 0, 0}, 0));
    EXPECT_TRUE(Near(PixelAt(6, 5), Black, 0));
}

TEST_F(CellTest, DerivingOutsideTheSourceFails)
{
    const int whole = LoadPicture("cells.bmp");
    // The picture is 4 x 2: columns 3 and 4 are asked for, and 4 is already outside. The next line
    // does the same with the rows.
    EXPECT_EQ(DerivePicture(3, 0, 2, 1, whole), -1);
    EXPECT_EQ(DerivePicture(0, 1, 1, 2, whole), -1);
    EXPECT_EQ(DerivePicture(-1, 0, 1, 1, whole), -1);
    EXPECT_EQ(DerivePicture(0, 0, 0, 1, whole), -1);
    // The full rectangle touches every edge and is still allowed.
    EXPECT_NE(DerivePicture(0, 0, 4, 2, whole), -1);
}

TEST_F(PictureTest, ReleasedHandleStaysDeadWhenNewPicturesLoad)
{
    WriteBmp24("red.bmp", 1, 1, {Red});
    const int first = LoadPicture("red.bmp");
    ReleasePicture(first);
    const int second = LoadPicture("red.bmp");
    // If handles were used again, code still holding the old one would draw or release somebody
    // else's picture.
    EXPECT_NE(first, second);
    int w = 0, h = 0;
    EXPECT_FALSE(PictureSize(first, w, h));
    DrawPicture(0, 0, first, false);
    EXPECT_TRUE(Near(PixelAt(0, 0), Black, 0));
}

// Read at once, or decoded on the second thread and waited for when read.
TEST_F(PictureTest, ImageDataReadsColoursAndAlpha)
{
    WriteBmp24("mask.bmp", 2, 1, {Black, {1, 2, 3}});
    WriteBmp32("alpha.bmp", 1, 1, {0x80102030u});
    // Both loaders have to give the same results, so one body serves for both.
    for (auto load : {LoadImageData, LoadImageDataSoon}) {
        const int mask = load("mask.bmp");
        const int alpha = load("alpha.bmp");
        ASSERT_NE(mask, -1);
        ASSERT_NE(alpha, -1);
        int w = 0, h = 0;
        EXPECT_TRUE(ImageSize(mask, w, h));
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        int r = 0, g = 0, b = 0, a = 0;
        EXPECT_TRUE(ImagePixel(mask, 1, 0, r, g, b, a));
        // The file has no alpha channel, so its pixels read as fully opaque, 255.
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{1, 2, 3, 255}));
        EXPECT_TRUE(ImagePixel(alpha, 0, 0, r, g, b, a));
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{0x10, 0x20, 0x30, 0x80}));
        EXPECT_FALSE(ImagePixel(mask, 2, 0, r, g, b, a));
        EXPECT_FALSE(ImagePixel(mask, 0, -1, r, g, b, a));
        // The last good read left values above 0 in all four, so a sum of 0 shows that a failed
        // read clears them.
        EXPECT_EQ(r + g + b + a, 0);
        ReleaseImageData(mask);
        ReleaseImageData(alpha);
        EXPECT_FALSE(ImageSize(mask, w, h));
        // A missing file is reported by the load itself, even when decoding is put off.
        EXPECT_EQ(load("absent.bmp"), -1);
    }
}

// Images waiting on the second thread may be let go unread, may turn out not
// to decode, and may still be waiting when the platform shuts down.
TEST_F(PictureTest, ImagesDecodingBesideTheGameCanBeDroppedOrFail)
{
    WriteBmp24("red.bmp", 3, 1, {Red, Red, Red});
    std::FILE* junk = std::fopen("junk.bmp", "wb");
    std::fputs("not a picture at all", junk);
    std::fclose(junk);
    std::vector<int> images;
    // Images 3 and 7 are the undecodable ones, so one of them is read below and the other is still
    // unread at shutdown.
    for (int i = 0; i < 8; ++i) images.push_back(LoadImageDataSoon(i % 4 == 3 ? "junk.bmp" : "red.bmp"));
    ReleaseImageData(images[0]);  // before the worker has started
    PresentScreen();              // a frame is up: the worker starts
    // By now the worker may or may not have reached this image; dropping it has to work either
    // way.
    ReleaseImageData(images[1]);
    int w = 0, h = 0, r = 0, g = 0, b = 0, a = 0;
    EXPECT_FALSE(ImageSize(images[0], w, h));
    EXPECT_FALSE(ImageSize(images[3], w, h)) << "undecodable";
    // Reading waits for the decoding if it isn't finished, so the result doesn't depend on timing.
    EXPECT_TRUE(ImagePixel(images[2], 2, 0, r, g, b, a));
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{Red.red, Red.green, Red.blue}));
    // images[4..7] are left waiting: shutting down must neither hang nor leak.
    PlatformShutdown();
    // Handles from before the shutdown are dead afterwards. TearDown then calls PlatformShutdown a
    // second time, which does nothing more.
    EXPECT_FALSE(ImageSize(images[4], w, h));
}

} // namespace
