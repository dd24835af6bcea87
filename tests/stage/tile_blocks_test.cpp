// A frame of play with every tile layer full stays within a budget of draw
// calls: some seven hundred tiles are on screen, and the layers go down in
// blocks of tiles, a few dozen copies, or a frame would cost a copy per tile.
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "support/fixture_game.h"
#include "support/fixture_stage.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class TileBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTempDir("tile-blocks");
        ASSERT_TRUE(MakeFixtureGame(dir) && MakeFixtureStage(dir));
        ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
        RunFrameWith(0);
        RunFrameWith(ButtonA);  // the title's first item: stages-only play
        for (int frame = 0; frame < 600 && !(Scene == SceneAction && ActionState == Playing); ++frame)
            RunFrameWith(0);
        ASSERT_EQ(ActionState, Playing);
    }
    void TearDown() override
    {
        SetDrawRecording(0);
        EndGame();
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(dir, ignored);
    }
    // The draw calls of one frame of play, recorded.
    static size_t DrawCallsOfAFrame()
    {
        SetDrawRecording(1);
        RunFrameWith(0);
        const size_t calls = RecordedDrawCalls();
        EXPECT_EQ(RecordedFrames(), 1);
        SetDrawRecording(0);
        return calls;
    }
    std::string dir;
};

TEST_F(TileBlocksTest, ABusyFrameOfTilesStaysWithinItsDrawCalls)
{
    const size_t quiet = DrawCallsOfAFrame();
    // The back and front layers full of tiles: 21 x 16 of them each on screen
    // at a scroll between tiles.
    for (auto* layer : {&Stage.backLayer, &Stage.frontLayer}) {
        for (auto& column : *layer) column.assign(column.size(), 2);
    }
    RunFrameWith(0);  // the blocks are made once, then kept
    const size_t busy = DrawCallsOfAFrame();
    // Each layer covers at most 4 x 3 blocks of 8 x 8 tiles on screen.
    EXPECT_LE(busy, quiet + 2 * 12) << "a frame with " << quiet << " draw calls when the layers were sparse";
    EXPECT_LT(busy, 200u);
}

} // namespace
