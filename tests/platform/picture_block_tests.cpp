// Blocks of tiles: a block kept prepared puts down exactly what its tiles put
// down one by one, in one copy, and follows released and reloaded pictures.
#include "platform/platform_fixture.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int Cell = 4;
constexpr int Cells = 4;   // a block of 4 x 4 cells of 4 x 4 pixels
constexpr int Area = 32;   // the part of the screen compared

// A 16 x 16 sheet of 4 x 4 cells; every fifth pixel is black, cut out.
void WriteSheet(int shade)
{
    std::vector<Rgb> pixels;
    for (int i = 0; i < 16 * 16; ++i)
        pixels.push_back(i % 5 == 0 ? Rgb{0, 0, 0} : Rgb{(i * 7 + shade) % 256, (i * 3) % 256, 200 - i % 150});
    WriteBmp24("sheet.bmp", 16, 16, pixels);
}

int Differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b)
{
    int differing = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        differing += a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue;
    return differing;
}

class PictureBlockTest : public HeadlessPlatform {
protected:
    void SetUp() override
    {
        HeadlessPlatform::SetUp();
        WriteSheet(0);
        cells = LoadPictureCells("sheet.bmp", 16, 4, 4, Cell, Cell);
        WriteBmp24("stripes.bmp", 2, 1, {{90, 40, 10}, {20, 120, 60}});
        stripes = LoadPicture("stripes.bmp");
        // Some cells twice, one left empty.
        block.cells = Cells;
        block.cellSize = Cell;
        for (int k = 0; k < Cells * Cells; ++k) block.handles.push_back(k == 6 ? -1 : cells[static_cast<size_t>((k * 5) % 16)]);
    }

    // The compared area after a striped background and `draw`.
    std::vector<Rgb> Screen(const std::function<void()>& draw)
    {
        ClearScreen();
        SetBlend(BlendNone, 0);
        DrawPictureStretched(0, 0, Area, Area, stripes, false);
        draw();
        SetBlend(BlendNone, 0);
        PresentScreen();
        std::vector<Rgb> seen;
        for (int y = 0; y < Area; ++y) {
            for (int x = 0; x < Area; ++x) {
                Rgb pixel{-1, -1, -1};
                PresentedPixel(x, y, pixel.red, pixel.green, pixel.blue);
                seen.push_back(pixel);
            }
        }
        return seen;
    }

    // The cells of the range drawn one by one, column by column.
    void DrawCells(int x, int y, int firstColumn, int firstRow, int endColumn, int endRow)
    {
        for (int column = firstColumn; column < endColumn; ++column) {
            for (int row = firstRow; row < endRow; ++row)
                DrawPicture(x + column * Cell, y + row * Cell, block.handles[static_cast<size_t>(column * Cells + row)], true);
        }
    }

    void ExpectSameAsCells(int x, int y, int firstColumn, int firstRow, int endColumn, int endRow)
    {
        const std::vector<Rgb> cellByCell = Screen([&] { DrawCells(x, y, firstColumn, firstRow, endColumn, endRow); });
        for (int time = 0; time < 2; ++time) {   // made, then kept
            const std::vector<Rgb> asBlock =
                Screen([&] { DrawPictureBlock(block, x, y, firstColumn, firstRow, endColumn, endRow, true); });
            EXPECT_EQ(Differing(asBlock, cellByCell), 0) << "time " << time;
        }
    }

    std::vector<int> cells;
    int stripes = -1;
    PictureBlock block;
};

struct BlockCase {
    const char* name;
    int x, y, firstColumn, firstRow, endColumn, endRow, mode, parameter;
};

TEST_F(PictureBlockTest, ABlockShowsWhatItsCellsShow)
{
    const BlockCase cases[] = {
        {"whole", 5, 6, 0, 0, 4, 4, BlendNone, 0},
        {"a part of it", 5, 6, 1, 0, 3, 2, BlendNone, 0},
        {"past the screen's top left", -6, -3, 0, 0, 4, 4, BlendNone, 0},
        {"a range beyond the block", 3, 3, -2, 1, 9, 9, BlendNone, 0},
        {"at full alpha", 5, 6, 0, 0, 4, 4, BlendAlpha, 255},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBlend(c.mode, c.parameter);
        const int endColumn = std::min(c.endColumn, Cells), endRow = std::min(c.endRow, Cells);
        const std::vector<Rgb> cellByCell = Screen([&] {
            SetBlend(c.mode, c.parameter);
            DrawCells(c.x, c.y, std::max(c.firstColumn, 0), c.firstRow, endColumn, endRow);
        });
        const std::vector<Rgb> asBlock = Screen([&] {
            SetBlend(c.mode, c.parameter);
            DrawPictureBlock(block, c.x, c.y, c.firstColumn, c.firstRow, c.endColumn, c.endRow, true);
        });
        EXPECT_EQ(Differing(asBlock, cellByCell), 0);
    }
}

// A block that fades or inverts shows its cells blended over the screen: the
// pixels expected are worked out by hand from the colours below.
TEST_F(PictureBlockTest, FadedAndInvertedBlocksShowTheirCellsBlended)
{
    // Two 4 x 4 cells of one colour each, their top left pixel black (cut out).
    std::vector<Rgb> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool cut = x % 4 == 0 && y == 0;
            pixels.push_back(cut ? Rgb{0, 0, 0} : x < 4 ? Rgb{200, 100, 0} : Rgb{40, 80, 160});
        }
    }
    WriteBmp24("two.bmp", 8, 4, pixels);
    const std::vector<int> two = LoadPictureCells("two.bmp", 2, 2, 1, 4, 4);
    ASSERT_EQ(two.size(), 2u);
    PictureBlock small;
    small.cells = 2;
    small.cellSize = 4;
    small.handles = {two[0], two[1], -1, two[0]};  // column by column: the right column's top is empty

    const Rgb ground{0, 0, 100};
    // Faded to 120 of 255: colour x 120/255 + ground x 135/255.
    const Rgb fadedFirst{94, 47, 53}, fadedSecond{19, 38, 128};
    // Inverted: 255 minus each part.
    const Rgb invertedFirst{55, 155, 255}, invertedSecond{215, 175, 95};
    const struct {
        const char* name;
        int mode, parameter, firstRow;
        Rgb firstCell, secondCell, rightColumn;
    } cases[] = {
        {"faded", BlendAlpha, 120, 0, fadedFirst, fadedSecond, fadedFirst},
        {"inverted", BlendInvertedAlpha, 255, 0, invertedFirst, invertedSecond, invertedFirst},
        {"inverted, from the second row", BlendInvertedAlpha, 255, 1, ground, invertedSecond, invertedFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        SetBlend(BlendNone, 0);
        FillRect(0, 0, 32, 32, ground);
        SetBlend(c.mode, c.parameter);
        DrawPictureBlock(small, 8, 8, 0, c.firstRow, 2, 2, true);
        SetBlend(BlendNone, 0);
        EXPECT_TRUE(Near(PixelAt(10, 10), c.firstCell)) << "the top left cell";
        EXPECT_TRUE(Near(PixelAt(10, 14), c.secondCell)) << "the cell below it";
        EXPECT_TRUE(Near(PixelAt(14, 14), c.rightColumn)) << "the right column's cell";
        EXPECT_TRUE(Near(PixelAt(14, 10), ground)) << "the empty cell";
        EXPECT_TRUE(Near(PixelAt(12, 12), ground)) << "a cut-out pixel";
        EXPECT_TRUE(Near(PixelAt(8, 12), ground)) << "a cut-out pixel";
        EXPECT_TRUE(Near(PixelAt(20, 20), ground)) << "beyond the block";
    }
}

TEST_F(PictureBlockTest, AKeptBlockIsOneCopy)
{
    SetDrawRecording(1);
    ClearScreen();
    DrawPictureBlock(block, 0, 0, 0, 0, Cells, Cells, true);
    PresentScreen();
    EXPECT_EQ(RecordedFrames(), 1);
    EXPECT_EQ(RecordedDrawCalls(), 1u);
    SetDrawRecording(0);
}

TEST_F(PictureBlockTest, ReleasedAndReloadedCellsShowAsTheyAreNow)
{
    ExpectSameAsCells(2, 2, 0, 0, Cells, Cells);
    ReleasePicture(cells[5]);   // in the block at (1, 0): draws nothing now
    ExpectSameAsCells(2, 2, 0, 0, Cells, Cells);
    WriteSheet(100);
    ASSERT_EQ(ReloadPictureFiles(), 2);   // the sheet and the stripes
    ExpectSameAsCells(2, 2, 0, 0, Cells, Cells);
}

} // namespace
