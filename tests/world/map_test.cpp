// The camera, checkpoints, the in-view test and drawing the tile layers.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/stage_test.h"
#include "support/bmp_writer.h"
#include "world/map.h"

namespace {

class MapTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        MakeOpenStage(50, 15);  // maximum scroll (960, 0)
    }
};

TEST_F(MapTest, TheCameraKeepsItsTargetAheadAndStaysInTheStage)
{
    struct Case {
        int x, y, scrollX, scrollY;
    };
    Stage.maxScrollY = 200;
    const Case cases[] = {
        {100, 100, 0, 0}, {2000, 100, 960, 0}, {600, 300, 328, 108}, {600, 5000, 328, 200},
    };
    for (const Case& c : cases) {
        FollowCamera(c.x, c.y);
        EXPECT_EQ(ScrollX, c.scrollX) << c.x;
        EXPECT_EQ(ScrollY, c.scrollY) << c.y;
    }
}

TEST_F(MapTest, TheLastCheckpointInViewBecomesCurrent)
{
    Stage.checkpoints = {{100, 200}, {500, 200}, {1400, 200}};
    FollowCamera(300, 200);  // view 28..668: the first two are in view
    EXPECT_EQ(CurrentCheckpoint, 1);
    FollowCamera(1200, 200);  // only the third
    EXPECT_EQ(CurrentCheckpoint, 2);
    FollowCamera(1000, 200);  // view 728..1368: none, so no change
    EXPECT_EQ(CurrentCheckpoint, 2);
    FollowCamera(0, 200);  // walking back: the earlier one again
    EXPECT_EQ(CurrentCheckpoint, 1);
    // A checkpoint exactly at the view's right edge is not in view.
    Stage.checkpoints = {{0, 0}, {640, 0}};
    FollowCamera(0, 0);
    EXPECT_EQ(CurrentCheckpoint, 0);
}

TEST_F(MapTest, InViewTakesAMarginOfScreens)
{
    ScrollX = 100;
    ScrollY = 0;
    struct Case {
        int x, y, screens;
        bool inside;
    };
    const Case cases[] = {
        {100, 0, 1, true},   {739, 479, 1, true}, {740, 10, 1, false}, {99, 10, 1, false},
        {-300, 10, 2, false},  // outside the world
        {0, 10, 2, true},     {1379, 10, 2, true}, {1380, 10, 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(InView(c.x, c.y, c.screens), c.inside) << c.x << "," << c.y;
}

TEST_F(MapTest, LayersAreDrawnFromTheScrolledCell)
{
    ASSERT_TRUE(WriteBmp("chips.bmp", 96, 32, [](int x, int) {
        if (x < 32) return Rgb{0, 0, 0};
        return x < 64 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
    }));
    Stage.mapChipHandles = LoadPictureCells("chips.bmp", 3, 3, 1, 32, 32);
    Stage.backLayer[1][0] = 1;  // map column 1: red
    Stage.backLayer[2][0] = 2;  // map column 2: green
    ScrollX = 40;
    DrawAndPresent([] { DrawLayer(LayerBack); });
    // Column 1 is drawn from x = -8: its last 24 pixels show.
    EXPECT_EQ(PixelColour(0, 5), 0xFF0000u);
    EXPECT_EQ(PixelColour(23, 5), 0xFF0000u);
    EXPECT_EQ(PixelColour(24, 5), 0x00FF00u);
    EXPECT_EQ(PixelColour(60, 5), 0u);  // tile 0: the transparent chip
}

TEST_F(MapTest, AViewBetweenTilesDrawsOneMoreColumnAndRow)
{
    MakeOpenStage(50, 20);  // maximum scroll (960, 160)
    ASSERT_TRUE(WriteBmp("chips.bmp", 64, 32, [](int x, int) { return x < 32 ? Rgb{0, 0, 0} : Rgb{255, 0, 0}; }));
    Stage.mapChipHandles = LoadPictureCells("chips.bmp", 2, 2, 1, 32, 32);
    for (auto& column : Stage.mainLayer) column.assign(column.size(), 1);
    for (auto [x, y] : {std::pair{959, 159}, std::pair{960, 160}, std::pair{0, 0}, std::pair{17, 160}}) {
        ScrollX = x;
        ScrollY = y;
        DrawAndPresent([] { DrawLayer(LayerMain); });
        // The bottom-right corner is covered whatever the scroll.
        EXPECT_EQ(PixelColour(639, 479), 0xFF0000u) << x << "," << y;
    }
}

TEST_F(MapTest, TheBackgroundScrollsByItsParallaxFactors)
{
    ASSERT_TRUE(WriteBmp("bg.bmp", 64, 64, [](int x, int) { return x < 32 ? Rgb{0, 0, 255} : Rgb{255, 255, 0}; }));
    Stage.backgroundHandle = LoadPicture("bg.bmp");
    Stage.parallaxX = 0.5;
    ScrollX = 63;  // 31.5 truncates to 31: the yellow half starts at x = 1
    DrawAndPresent(DrawBackground);
    EXPECT_EQ(PixelColour(0, 5), 0x0000FFu);
    EXPECT_EQ(PixelColour(1, 5), 0xFFFF00u);
}

} // namespace
