// Reading hit masks: one rectangle per cell, measured from the first filled
// pixel along its row and its column.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/stage_test.h"
#include "support/bmp_writer.h"
#include "world/masks.h"

namespace {

struct Block {
    int left, top, width, height;
};

// A picture whose pixels are red inside any of the blocks, black elsewhere.
void WriteBlocks(const std::string& path, int width, int height, std::vector<Block> blocks)
{
    ASSERT_TRUE(WriteBmp(path, width, height, [blocks](int x, int y) {
        for (const Block& b : blocks) {
            if (x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height) return Rgb{255, 0, 0};
        }
        return Rgb{0, 0, 0};
    }));
}

using MaskTest = StageTest;

struct CellCase {
    const char* name;
    std::vector<Block> blocks;
    Rectangle expected;
};

TEST_F(MaskTest, ReadsOneRectanglePerCell)
{
    // Cells are 20 x 16.
    const std::vector<CellCase> cases = {
        {"block", {{3, 4, 10, 6}}, {3, 4, 13, 10}},
        {"touches right edge", {{12, 2, 8, 5}}, {12, 2, 19, 7}},
        {"touches bottom edge", {{1, 10, 4, 6}}, {1, 10, 5, 15}},
        {"empty cell", {}, {0, 0, 0, 0}},
        {"two blocks: the top-most counts", {{10, 8, 5, 5}, {2, 3, 4, 2}}, {2, 3, 6, 5}},
        {"start in the last column", {{19, 5, 1, 3}}, {19, 5, 0, 8}},
        {"start in the last row", {{4, 15, 6, 1}}, {4, 15, 10, 0}},
        // Only the top row and left column are measured.
        {"L shape", {{2, 2, 3, 8}, {2, 9, 12, 3}}, {2, 2, 5, 12}},
    };
    for (const CellCase& c : cases) {
        WriteBlocks("cell.bmp", 20, 16, c.blocks);
        const HitMask mask = ReadMask("cell.bmp", 1, 1, 1);
        ASSERT_EQ(mask.size(), 1u) << c.name;
        EXPECT_EQ(mask[0], c.expected) << c.name;
    }
}

TEST_F(MaskTest, CellsAreReadRowByRowAndMissingCellsStayEmpty)
{
    // A 2 x 2 grid of 10 x 10 cells with a block in each; five rectangles asked for.
    WriteBlocks("grid.bmp", 20, 20, {{1, 1, 2, 2}, {12, 3, 2, 2}, {4, 15, 3, 2}, {16, 16, 2, 2}});
    const HitMask mask = ReadMask("grid.bmp", 5, 2, 2);
    ASSERT_EQ(mask.size(), 5u);
    EXPECT_EQ(mask[0], (Rectangle{1, 1, 3, 3}));
    EXPECT_EQ(mask[1], (Rectangle{2, 3, 4, 5}));
    EXPECT_EQ(mask[2], (Rectangle{4, 5, 7, 7}));
    EXPECT_EQ(mask[3], (Rectangle{6, 6, 8, 8}));
    EXPECT_EQ(mask[4], (Rectangle{}));
    // Fewer rectangles than cells: the grid is read only that far.
    EXPECT_EQ(ReadMask("grid.bmp", 1, 2, 2), HitMask({Rectangle{1, 1, 3, 3}}));
}

TEST_F(MaskTest, AnyColourButBlackIsInside)
{
    ASSERT_TRUE(WriteBmp("dim.bmp", 8, 8, [](int x, int y) {
        return x >= 2 && y >= 3 && x < 5 && y < 6 ? Rgb{0, 0, 1} : Rgb{0, 0, 0};
    }));
    EXPECT_EQ(ReadMask("dim.bmp", 1, 1, 1)[0], (Rectangle{2, 3, 5, 6}));
}

TEST_F(MaskTest, AMissingPictureReadsAsEmptyRectanglesOrAsLeftOut)
{
    EXPECT_EQ(ReadMask("nothing_atari.bmp", 3, 3, 1), HitMask(3));
    HitMask optional = {Rectangle{1, 2, 3, 4}};
    EXPECT_FALSE(ReadMaskIfPresent("nothing_atari.bmp", 2, 2, 1, optional));
    EXPECT_EQ(optional, HitMask({Rectangle{1, 2, 3, 4}}));
    WriteBlocks("there.bmp", 4, 4, {{1, 1, 1, 1}});
    EXPECT_TRUE(ReadMaskIfPresent("there.bmp", 2, 2, 1, optional));
    EXPECT_EQ(optional, HitMask({Rectangle{1, 1, 0, 2}, Rectangle{}}));
}

TEST(MaskName, PutsTheSuffixBeforeTheExtension)
{
    EXPECT_EQ(MaskName("graphic/player/run.png", MaskHit), "graphic/player/run_atari.png");
    EXPECT_EQ(MaskName("graphic/player/run.png", MaskWeak), "graphic/player/run_weak.png");
    EXPECT_EQ(MaskName("graphic/player/run.png", MaskAttack), "graphic/player/run_atack.png");
    EXPECT_EQ(MaskName("graphic/gimmick/lift.bmp", MaskObstacle), "graphic/gimmick/lift_syogai.bmp");
    EXPECT_EQ(MaskName("graphic/player", MaskBody), "graphic/player/syogai.bmp");
    EXPECT_EQ(MaskName("graphic/v1.2/run", MaskHit), "graphic/v1.2/run_atari");
}

} // namespace
