/*
 * Runs the headless game one frame at a time and checks how the frame loop moves the global game
 * state, then how start-up answers damaged data files. The FrameLoop fixture makes one game folder
 * for its whole suite and starts and ends the game around each test, so a test sets globals such
 * as Scene and PlayMode first and reads them back after RunFrameWith. RunFrameWith takes the
 * button bits and an Escape flag and returns whether the loop goes on. The start-up tests make a
 * new folder per case, damage at most one file, and compare the exit code and the error output.
 */
#include "actors/player.h"
#include "app/game.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "stage/action_flow.h"
#include "support/fixture_game.h"
#include "support/fixture_stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FrameLoop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tests of this suite change globals, not files, so one folder serves them all and
        // only the game is restarted.
        dir = MakeTempDir("frame-loop");
        ASSERT_TRUE(MakeFixtureGame(dir));
    }
    void SetUp() override { ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly); }
    void TearDown() override { EndGame(); }
    static inline std::string dir;
};

TEST_F(FrameLoop, StartUpLeavesTheGameOnTheTitleMenu)
{
    EXPECT_EQ(Scene, SceneTitle);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    // The folder is made without MakeFixtureStage, so there is no stage to count; the stage
    // start-up test below reaches 2 with two stage files.
    EXPECT_EQ(StageCount, 0);
    EXPECT_EQ(SystemValues[SysFontSize], 16);
    EXPECT_EQ(GamePlayer.lives, 3);
    EXPECT_EQ(ActionState, StageStart);
    EXPECT_TRUE(RunFrameWith(0));
}

TEST_F(FrameLoop, FramesArePacedTo16Ms)
{
    // Left unmeasured, so that each of the five checked frames follows another frame and the time
    // since start-up stays out of ElapsedMs.
    RunFrameWith(0);
    for (int i = 0; i < 5; ++i) {
        RunFrameWith(0);
        EXPECT_EQ(ElapsedMs, 16);
    }
}

TEST_F(FrameLoop, EscapeEndsTheLoopInEveryScene)
{
    for (int scene : {0, 1, 3, 4, 2}) {
        Scene = scene;
        EXPECT_TRUE(RunFrameWith(0)) << "scene " << scene;
        // Set again because the frame just run may have moved Scene on by itself, as the scene
        // switch tests below show.
        Scene = scene;
        EXPECT_FALSE(RunFrameWith(0, true)) << "scene " << scene;
    }
}

TEST_F(FrameLoop, PauseTogglesOnAPressAndEscapeStillQuits)
{
    Scene = SceneAction;
    // A frame without buttons comes before each new press: pause reacts to the change from up to
    // down, so 0x2000 in two frames running counts as one press.
    RunFrameWith(0);
    RunFrameWith(0x2000);
    EXPECT_EQ(Paused, 1);
    RunFrameWith(0x2000);
    EXPECT_EQ(Paused, 1) << "holding the button does not resume";
    RunFrameWith(0);
    RunFrameWith(0x2000);
    EXPECT_EQ(Paused, 0);
    RunFrameWith(0);
    RunFrameWith(0x2000);
    EXPECT_EQ(Paused, 1);
    EXPECT_FALSE(RunFrameWith(0, true)) << "Escape ends the game while paused";
}

TEST_F(FrameLoop, PauseMappedToNothingDoesNothing)
{
    Scene = SceneAction;
    // Slot 9 holds the button bit that pauses; with 0 there, pressing 0x2000 has nothing to match.
    ButtonMapping[9] = 0;
    RunFrameWith(0);
    RunFrameWith(0x2000);
    EXPECT_EQ(Paused, 0);
    // The mapping is global, so it is put back for whichever test runs next.
    ResetButtonMapping();
}

TEST_F(FrameLoop, QuitItemEndsTheLoopAtTheEndOfTheNextFrame)
{
    // Shows the loop going on first, so the false of the next frame comes from PlayQuit alone.
    EXPECT_TRUE(RunFrameWith(0));
    PlayMode = PlayQuit;  // what the menu leaves behind in the frame it is chosen
    EXPECT_FALSE(RunFrameWith(0));
}

TEST_F(FrameLoop, AdventureSceneInStagesOnlyPlaySwitchesToTheActionSceneAtOnce)
{
    PlayMode = PlayStagesOnly;
    Scene = SceneAdventure;
    EXPECT_TRUE(RunFrameWith(0));
    EXPECT_EQ(Scene, SceneAction);
}

TEST_F(FrameLoop, TitleSceneStartsPlayThroughTheAdventureScene)
{
    PlayMode = PlayStory;
    RunFrameWith(0);
    EXPECT_EQ(Scene, SceneAdventure);
}

TEST_F(FrameLoop, GameVarsByIndex)
{
    // The value comes first and the index second. SetGameVar hands back the value, and reading
    // index 9 or -1 gives 0 instead of failing.
    SetGameVar(5, VarStageIndex);
    EXPECT_EQ(StageIndex, 5);
    EXPECT_EQ(GetGameVar(VarStageIndex), 5);
    EXPECT_EQ(SetGameVar(2, VarDifficultyDivisor), 2);
    EXPECT_EQ(GetGameVar(9), 0);
    EXPECT_EQ(GetGameVar(-1), 0);
    // All four globals are moved off their starting values, so the checks after ResetForNewGame
    // prove that each one is written: lives, for one, go from 0 back to 3.
    Score = 1234;
    StageIndex = 3;
    GamePlayer.lives = 0;
    ActionState = Playing;
    ResetForNewGame();
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(StageIndex, 0);
    EXPECT_EQ(GamePlayer.lives, 3);
    EXPECT_EQ(ActionState, StageStart);
}

} // namespace

// Start-up without a usable common file table stops with exit code 1 and says why.
class BadCommonFileTable : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(BadCommonFileTable, StopsWithExitCode1AndNamesTheFile)
{
    const std::string dir = MakeTempDir("bad-table");
    ASSERT_TRUE(MakeFixtureGame(dir));
    const std::string path = dir + "/data/CmnFileDat.dat";
    // "<missing>" is a marker, not file contents: this case removes the file, and the others
    // overwrite it with the given bytes.
    if (GetParam().second == "<missing>") {
        std::remove(path.c_str());
    } else {
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(GetParam().second.data(), 1, GetParam().second.size(), file);
        std::fclose(file);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartHeadlessGame(dir), ExitBadData) << GetParam().first;
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("data/CmnFileDat.dat"), std::string::npos) << message;
}

// The lengths 12 and 15 are spelled out because these contents hold zero bytes, where a
// std::string made from a plain literal would stop. In the last case a string length of 8 is
// followed by only the 3 bytes "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommonFileTable,
    ::testing::Values(std::make_pair("missing", std::string("<missing>")),
                      std::make_pair("empty", std::string()),
                      std::make_pair("huge list count", std::string("\xff\xff\xff\x7f", 4)),
                      std::make_pair("huge string length", std::string("\x01\0\0\0\x01\0\0\0\xff\xff\xff\x7f", 12)),
                      std::make_pair("string cut short", std::string("\x01\0\0\0\x01\0\0\0\x08\0\0\0abc", 15))));

// Every definition file start-up reads: broken contents stop the game with
// exit code 1 and a message that names the file.
class BrokenDefinitionFile : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenDefinitionFile, StopsStartUpWithExitCode1)
{
    const std::string dir = MakeTempDir("bad-definition");
    // This game has no stages, yet a definition file that is present must still be readable.
    ASSERT_TRUE(MakeFixtureGame(dir));
    const std::string name = GetParam();
    FILE* file = std::fopen((dir + "/" + name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite("\xff\xff\xff\x7f\x01\0\0\0", 1, 8, file);  // a count no file could hold
    std::fclose(file);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartHeadlessGame(dir), ExitBadData);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(name), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDefinitionFile,
                         ::testing::Values("data/ActPlayer.dat", "data/ActEnemy.dat", "data/ActEffect.dat",
                                           "data/ActGimmick.dat", "data/ActGimmickMove.dat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "data/" (5) and ".dat" (4) are cut off: the 18 characters of
                             // "data/ActPlayer.dat" leave the 9 of "ActPlayer".
                             std::string name = info.param;
                             return name.substr(5, name.size() - 9);
                         });

// A game with stages cannot do without its actor, effect and stage-object
// files, and every stage file is read at start-up: a missing or broken one
// stops start-up with exit code 1 and a message naming it. The whole game starts.
TEST(StageGameStartUp, MissingActionFilesAndBrokenStagesStopIt)
{
    struct Case {
        const char* file;  // nullptr: nothing is damaged
        bool removed;      // else its first count is one no file could hold
    };
    // The undamaged case comes first as the control: it shows that the same folder starts, so the
    // later failures come from the damage.
    const Case cases[] = {
        {nullptr, false},
        {"data/ActPlayer.dat", true},
        {"data/ActEnemy.dat", true},
        {"data/ActEffect.dat", true},
        {"data/ActGimmick.dat", true},
        {"data/ActGimmickMove.dat", true},
        {"data/ActStage1.dat", false},
    };
    for (const Case& c : cases) {
        const std::string dir = MakeTempDir("stage-start-up");
        ASSERT_TRUE(MakeFixtureGame(dir) && MakeFixtureStage(dir));
        // The copy gives the game a second stage. Breaking ActStage1.dat while ActStage0.dat stays
        // whole shows that start-up reads past the first stage.
        std::filesystem::copy_file(dir + "/data/ActStage0.dat", dir + "/data/ActStage1.dat");
        if (c.file != nullptr && c.removed) {
            std::filesystem::remove(dir + "/" + c.file);
        } else if (c.file != nullptr) {
            FILE* file = std::fopen((dir + "/" + c.file).c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite("\xff\xff\xff\x7f\x01\0\0\0", 1, 8, file);
            std::fclose(file);
        }
        ::testing::internal::CaptureStderr();
        const int started = StartHeadlessGame(dir);
        const std::string message = ::testing::internal::GetCapturedStderr();
        if (c.file == nullptr) {
            EXPECT_EQ(started, ExitOrderly) << message;
            EXPECT_EQ(StageCount, 2);
            EndGame();
            continue;
        }
        EXPECT_EQ(started, ExitBadData) << c.file;
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
    }
}
