// End to end: the headless runner plays the fixture stage. The player drops
// at its checkpoint, walks right, jumps onto the lift over the pit, rides it
// without input, and attacks; the state file and screenshots show each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/fixture_game.h"
#include "support/fixture_stage.h"
#include "support/headless_session.h"

namespace {

namespace fs = std::filesystem;
using Layout = FixtureStageLayout;

const std::string Runner = std::string(TESSAROON_BUILD_DIR) + "/tools/headless/tessaroon-headless";

class HeadlessPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(Runner)) << "build the tessaroon-headless target first: " << Runner;
        session.runner = Runner;
        session.work = MakeTempDir("stage-play");
        ASSERT_FALSE(session.work.empty());
        ASSERT_TRUE(MakeFixtureGame(session.work + "/game"));
        ASSERT_TRUE(MakeFixtureStage(session.work + "/game"));
    }
    void TearDown() override { FinishHeadless(session, HasFailure()); }
    // Runs `frames` frames and returns the state at the end.
    nlohmann::json Play(int frames, const std::string& shots = "") { return PlayHeadless(session, Script, frames, shots); }

    // Title: attack picks stages-only play. The stage's title card and the
    // Ready display take about 330 frames; play starts at frame PlayStart.
    static constexpr int PlayStart = 350;
    static constexpr const char* Script =
        "5 a\n"
        "6 -\n"
        "360 right\n"      // walk right from the checkpoint
        "419 right+b\n"    // jump
        "420 right\n"
        "436 -\n"          // let go in the air: land on the lift
        "500 a\n"          // attack while riding
        "501 -\n";
    HeadlessSession session;
};

TEST_F(HeadlessPlayTest, DropsWalksJumpsOntoTheLiftRidesItAndAttacks)
{
    const int standing = Layout::floorTop - Layout::playerHeight + 1;

    // Dropped at the checkpoint onto the ground below it.
    nlohmann::json state = Play(PlayStart);
    ASSERT_EQ(state["scene"], 1);
    ASSERT_EQ(state["actionState"], 0);
    EXPECT_EQ(state["playerX"], Layout::checkpointX);
    EXPECT_EQ(state["playerY"], standing);
    EXPECT_EQ(state["life"], 30);
    EXPECT_EQ(state["maxLife"], 30);
    EXPECT_EQ(state["scrollX"], 0);
    EXPECT_EQ(state["scrollY"], 0);

    // Walking right, 5 pixels a frame once the button is held.
    state = Play(400);
    EXPECT_GT(state["playerX"].get<int>(), Layout::checkpointX + 150);
    EXPECT_EQ(state["playerY"], standing);
    EXPECT_EQ(state["playerMotion"], 0);

    // In the air over the pit.
    state = Play(430);
    EXPECT_LT(state["playerY"].get<int>(), standing - 40);
    EXPECT_EQ(state["playerMotion"], 4);

    // On the lift, which has started and carries the player.
    const nlohmann::json riding = Play(470);
    const int onLift = Layout::liftY - Layout::playerHeight + 1;
    EXPECT_EQ(riding["playerY"], onLift);
    EXPECT_GT(riding["playerX"].get<int>(), Layout::pitLeft - 32);
    state = Play(490, " --shot 489:riding.png");
    EXPECT_EQ(state["playerY"], onLift);
    EXPECT_EQ(state["playerX"].get<int>() - riding["playerX"].get<int>(), 20 * Layout::liftStep);
    EXPECT_GT(state["scrollX"].get<int>(), 0);

    // The attack plays while riding.
    state = Play(505, " --shot 504:attack.png");
    EXPECT_EQ(state["playerMotion"], 5);
    EXPECT_EQ(state["playerY"], onLift);
    state = Play(520);
    EXPECT_EQ(state["playerMotion"], 0);
    EXPECT_EQ(state["lives"], 3);
    EXPECT_TRUE(fs::exists(session.work + "/riding.png"));
    EXPECT_TRUE(fs::exists(session.work + "/attack.png"));
}

} // namespace
