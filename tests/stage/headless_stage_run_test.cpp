// End to end: the headless runner plays the fixture battle in stages-only
// play. One run cuts down both grunts and the boss and goes through the boss
// explosions and the results tally to the ending; the other falls into the
// pit until no life is left and ends at the high-score table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/fixture_battle.h"
#include "support/fixture_game.h"
#include "support/headless_session.h"

namespace {

namespace fs = std::filesystem;
using Battle = FixtureBattleLayout;

// The action states as the state file shows them.
enum : int { Playing = 0, PlayerDown = 1, Ready = 2, GameOver = 3, BossDefeated = 4, StageResults = 5 };

class HeadlessStageRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(session.runner)) << "build the tessaroon-headless target first: " << session.runner;
        work = MakeTempDir("stage-run");
        session.work = work;
        ASSERT_FALSE(work.empty());
        ASSERT_TRUE(MakeFixtureGame(work + "/game"));
        ASSERT_TRUE(MakeFixtureBattle(work + "/game"));
    }
    void TearDown() override { FinishHeadless(session, HasFailure()); }
    nlohmann::json Play(const std::string& script, int frames, const std::string& shots = "")
    {
        return PlayHeadless(session, script, frames, shots);
    }
    HeadlessSession session{std::string(TESSAROON_BUILD_DIR) + "/tools/headless/tessaroon-headless", ""};
    std::string work;
};

// Title: attack picks stages-only play; the title card and the Ready display
// end in play at about frame 345. Each walk is timed to stop with the blade
// over the next enemy and the bodies apart, so nothing touches the player.
const std::string WinScript =
    "5 a\n"
    "6 -\n"
    "360 right\n"  // to the first grunt
    "380 -\n"
    "385 a\n"
    "386 -\n"
    "400 right\n"  // over its life item, to the second grunt
    "419 -\n"
    "425 a\n"
    "426 -\n"
    "440 right\n"  // to the boss, which has emerged meanwhile
    "454 -\n"
    "460 a\n"
    "461 -\n"
    "480 a\n"
    "481 -\n";

// The first row's score of RankData.dat (eight rows of a 32-bit score and a
// date of eight 16-bit fields, little-endian), or -1 when it cannot be read.
long long FirstRankScore(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[4] = {};
    if (!in.read(reinterpret_cast<char*>(bytes), 4) || fs::file_size(path) != 160) return -1;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<long long>(bytes[3]) << 24;
}

std::vector<int> Kinds(const nlohmann::json& list)
{
    std::vector<int> kinds;
    for (const nlohmann::json& entry : list) kinds.push_back(entry["kind"].get<int>());
    return kinds;
}

TEST_F(HeadlessStageRun, DefeatsTheEnemiesAndTheBossAndReachesTheResults)
{
    // The first grunt falls to one swing: its score, its burst and its item;
    // the second grunt stands, the boss is still growing out of the ground.
    nlohmann::json state = Play(WinScript, 398);
    ASSERT_EQ(state["actionState"], Playing);
    const int divisor = state["difficultyDivisor"].get<int>();
    ASSERT_GT(divisor, 0);
    EXPECT_EQ(state["score"], Battle::gruntScore / divisor);
    ASSERT_EQ(state["enemies"].size(), 2u);
    EXPECT_EQ(state["enemies"][0]["x"], Battle::gruntX[1]);
    EXPECT_EQ(state["enemies"][1]["kind"], Battle::bossKind);
    EXPECT_EQ(state["enemies"][1]["x"], Battle::bossX);
    EXPECT_EQ(Kinds(state["effects"]), std::vector<int>{2});
    ASSERT_EQ(Kinds(state["items"]), std::vector<int>{0});
    EXPECT_EQ(state["items"][0]["x"], Battle::gruntX[0] + Battle::gruntWidth / 2);

    // Walking on picks the item up; the second grunt is gone; nobody touched the player.
    state = Play(WinScript, 459);
    EXPECT_EQ(state["score"], 2 * (Battle::gruntScore / divisor));
    EXPECT_TRUE(state["items"].empty());
    ASSERT_EQ(state["enemies"].size(), 1u);
    EXPECT_EQ(state["enemies"][0]["kind"], Battle::bossKind);
    EXPECT_EQ(state["enemies"][0]["actionCode"], 0);  // emerged and deciding
    EXPECT_EQ(state["life"], state["maxLife"]);

    // Two swings bring the boss down: the stage is won, the boss explodes.
    const int enemyScore = 2 * (Battle::gruntScore / divisor) + Battle::bossScore / divisor;
    state = Play(WinScript, 500, " --shot 499:explosions.png");
    EXPECT_EQ(state["actionState"], BossDefeated);
    EXPECT_EQ(state["controlLock"], 3);
    EXPECT_TRUE(state["enemies"].empty());
    EXPECT_TRUE(state["items"].empty());  // the last boss drops nothing
    EXPECT_FALSE(state["effects"].empty());
    for (const nlohmann::json& effect : state["effects"]) {
        EXPECT_EQ(effect["kind"], 5);
        EXPECT_EQ(effect["side"], 0);
    }
    EXPECT_EQ(state["score"], enemyScore);

    // The tally is on screen; the bonuses are not added yet.
    state = Play(WinScript, 1100, " --shot 1099:results.png");
    EXPECT_EQ(state["actionState"], StageResults);
    EXPECT_EQ(state["score"], enemyScore);

    // The one stage is cleared: the bonuses are added, the score goes to the
    // table and stages-only play ends with the ending.
    state = Play(WinScript, 1300);
    const int secondsUsed = (400000 - state["remainingTime"].get<int>()) / 1000;
    const int clearBonus = 3000 / divisor;
    const int noDamageBonus = 5000 / divisor;  // life never fell below its maximum
    const int timeBonus = std::max(0, 5000 - 10 * secondsUsed);
    EXPECT_EQ(state["life"], state["maxLife"]);
    EXPECT_EQ(state["score"], enemyScore + clearBonus + noDamageBonus + timeBonus);
    EXPECT_EQ(state["lastScore"], state["score"]);
    EXPECT_EQ(state["scene"], 4);
    EXPECT_EQ(state["stageIndex"], 1);
    EXPECT_EQ(state["rankPosition"], 0);
    EXPECT_EQ(FirstRankScore(work + "/game/RankData.dat"), state["score"].get<int>());
    EXPECT_TRUE(fs::exists(work + "/explosions.png"));
    EXPECT_TRUE(fs::exists(work + "/results.png"));
}

// After the first grunt, the player walks on into the pit and does so again
// after every Ready until the lives are gone.
const std::string LoseScript =
    "5 a\n"
    "6 -\n"
    "360 right\n"
    "380 -\n"
    "385 a\n"
    "386 -\n"
    "400 right\n";

TEST_F(HeadlessStageRun, LosesEveryLifeAndEndsAtTheHighScoreTable)
{
    nlohmann::json state = Play(LoseScript, 2250, " --shot 2249:gameover.png");
    EXPECT_EQ(state["actionState"], GameOver);
    EXPECT_EQ(state["lives"], 0);
    EXPECT_EQ(state["scene"], 1);
    const int score = state["score"].get<int>();
    EXPECT_EQ(score, Battle::gruntScore / state["difficultyDivisor"].get<int>());

    state = Play(LoseScript, 2480, " --shot 2479:highscores.png");
    EXPECT_EQ(state["scene"], 0);
    EXPECT_EQ(state["playMode"], 2);  // the title shows the high-score table
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["lastScore"], 0);
    EXPECT_EQ(state["lives"], 3);  // a new game is ready
    EXPECT_EQ(state["rankPosition"], 0);
    EXPECT_EQ(FirstRankScore(work + "/game/RankData.dat"), score);
    EXPECT_TRUE(fs::exists(work + "/gameover.png"));
    EXPECT_TRUE(fs::exists(work + "/highscores.png"));
}

} // namespace
