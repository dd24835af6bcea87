// The bundled game against damaged surroundings: every definition file broken
// in turn, as a table (start-up files, the stage files among them, stop the
// game with a message naming the file and exit code 1; scenario files, read
// during play, are named in a warning while the game plays on), pictures and sounds deleted (handles -1,
// the game runs), and a read-only working directory (the game runs on the
// values in memory).
#include "adventure/scenario_player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/saved_data.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path BundledGame = fs::path(TESSAROON_BUILD_DIR) / "game";

// A working copy of the bundled game: its own data/ (to be damaged), the
// pictures and sounds shared through links unless left out.
std::string CopyBundledGame(const std::string& name, bool withMedia)
{
    const std::string dir = MakeTempDir(name);
    fs::copy(BundledGame / "data", fs::path(dir) / "data", fs::copy_options::recursive);
    if (withMedia) {
        fs::create_directory_symlink(BundledGame / "graphic", fs::path(dir) / "graphic");
        fs::create_directory_symlink(BundledGame / "sound", fs::path(dir) / "sound");
    }
    return dir;
}

enum class Damage { Empty, Half, HugeCount };

void DamageFile(const fs::path& path, Damage damage)
{
    const auto size = fs::file_size(path);
    if (damage == Damage::HugeCount) {
        // A first count far beyond what the file could hold.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.write("\xff\xff\xff\x7f", 4);
    } else {
        fs::resize_file(path, damage == Damage::Empty ? 0 : size / 2);
    }
}

bool RunFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (!RunFrameWith(i % 30 < 2 ? 0x10 : 0)) return false;
    }
    return true;
}

// Brings the game to the point where it reads `file` during play.
void ReachReadOf(const std::string& file)
{
    PlayMode = PlayStory;
    ResetSequences();  // an earlier run in this process may have ended inside one
    if (file.rfind("AdvScenario", 0) == 0) {
        Scene = SceneAdventure;
        StageIndex = std::stoi(file.substr(11));
        AdventureStep = AdventureLoadScenario;
    } else {
        Scene = SceneAction;
        StageIndex = file.rfind("ActStage", 0) == 0 ? std::stoi(file.substr(8)) : 0;
        ActionState = ActionLoadStage;
    }
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// What the game must do with a damaged file.
enum class Outcome {
    Stops,      // at start-up: a message naming the file, exit code 1
    Warns,      // during play: a warning naming the file, the game plays on
    PlaysOn,    // the game plays on (a message is not required)
};

Outcome Expected(const std::string& file, Damage damage)
{
    const bool readInPlay = StartsWith(file, "AdvScenario") || file == "ActEvent.dat";
    if (damage == Damage::Empty) {
        // A file that ends early reads as zeros: an empty list file is an empty
        // list, an empty stage or scenario an empty one. Only the common file
        // table and the player, which the game cannot do without, stop it.
        return file == "CmnFileDat.dat" || file == "ActPlayer.dat" ? Outcome::Stops : Outcome::PlaysOn;
    }
    if (!readInPlay) return Outcome::Stops;
    // A broken event file leaves the stage without its dialogue, silently.
    return file == "ActEvent.dat" ? Outcome::PlaysOn : Outcome::Warns;
}

class DefinitionDamage : public testing::TestWithParam<Damage> {};

TEST_P(DefinitionDamage, EveryFileIsNamedAndNothingCrashes)
{
    if (!fs::exists(BundledGame / "data")) GTEST_SKIP() << "the bundled game is not built";
    std::vector<std::string> files;
    // The game plays in Japanese here: the English folder's files go through the
    // same readers and are not read at all.
    for (const auto& entry : fs::directory_iterator(BundledGame / "data")) {
        if (entry.is_regular_file()) files.push_back(entry.path().filename());
    }
    ASSERT_GE(files.size(), 10u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string dir = CopyBundledGame("defs", true);
        DamageFile(fs::path(dir) / "data" / file, GetParam());
        testing::internal::CaptureStderr();
        const int started = StartHeadlessGame(dir);
        bool running = started == ExitOrderly;
        if (running) {
            ReachReadOf(file);
            running = RunFrames(120);
            EndGame();
        }
        const std::string message = testing::internal::GetCapturedStderr();
        const bool named = message.find("data/" + file) != std::string::npos;
        switch (Expected(file, GetParam())) {
        case Outcome::Stops:
            EXPECT_EQ(started, ExitBadData);
            EXPECT_TRUE(named) << "the message does not name the file: " << message;
            break;
        case Outcome::Warns:
            EXPECT_TRUE(running);
            EXPECT_TRUE(named) << "the warning does not name the file: " << message;
            break;
        case Outcome::PlaysOn:
            EXPECT_TRUE(running);
            break;
        }
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DefinitionDamage, testing::Values(Damage::Empty, Damage::Half, Damage::HugeCount));

TEST(MissingMedia, GameRunsWithoutPicturesAndSounds)
{
    if (!fs::exists(BundledGame / "data")) GTEST_SKIP() << "the bundled game is not built";
    const std::string dir = CopyBundledGame("media", false);
    ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    EXPECT_EQ(LoadPicture("graphic/title/Title.bmp"), -1);
    EXPECT_TRUE(RunFrames(300));  // title
    for (const std::string file : {"AdvScenario0.dat", "ActStage0.dat"}) {
        ReachReadOf(file);
        EXPECT_TRUE(RunFrames(900)) << file;
    }
    EndGame();
    fs::remove_all(dir);
}

// Root may write anywhere, so the game runs in a child that has given up root.
TEST(ReadOnlyDirectory, GameRunsOnValuesInMemory)
{
    if (!fs::exists(BundledGame / "data")) GTEST_SKIP() << "the bundled game is not built";
    const std::string dir = CopyBundledGame("readonly", true);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        if (access(dir.c_str(), W_OK) == 0) _exit(4);
        if (StartHeadlessGame(dir) != ExitOrderly) _exit(5);
        ReachReadOf("ActStage0.dat");
        const bool ran = RunFrames(600);
        const bool wrote = WriteConfigData() || WriteSaveData() || WriteRankData();
        EndGame();
        _exit(ran && !wrote ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_FALSE(fs::exists(fs::path(dir) / "Config.dat"));
    chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
}

} // namespace
