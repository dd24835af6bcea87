/*
 * Plants small games in a temporary folder and checks which one is chosen to play and where its
 * saved files go. The search gets its working directory, program path and data folders as plain
 * strings, so the choice does not hang on the machine's own environment. An empty savedDataDir in
 * the answer leaves the saved files beside the game. UseGameLocation acts on an answer and moves
 * the whole process into the game directory, so the fixture restores the working directory and
 * SavedDataDir after each test.
 */
#include "app/game_location.h"
#include "core/saved_data.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The table file alone makes a folder count as a game in these tests; its contents are filler.
void PlantGame(const fs::path& dir)
{
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "CmnFileDat.dat") << "table";
}

// Runs `look` as a player: a user whom a folder's mode can keep from writing.
// Root writes into any folder whatever its mode, so as root `look` runs in a
// child that has given root up for the ids of nobody, and its answer comes back
// through a pipe.
std::string AsAPlayer(const std::function<std::string()>& look)
{
    if (geteuid() != 0) return look();
    int ends[2];
    if (pipe(ends) != 0) return "no pipe to the child";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The order matters: setuid comes last because dropping the groups and changing the group
        // id both need root, which setuid gives up.
        const bool player = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
        const std::string answer = player ? look() : "cannot give root up";
        const ssize_t written = write(ends[1], answer.data(), answer.size());
        // The child leaves through _exit so that it runs none of the exit handlers and flushes
        // none of the buffers it inherited from the test program. A short write turns into exit
        // status 1.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent must close its own write end, or the read loop below would never see the end of
    // the pipe. After a failed fork this was the last write end, so the loop ends at once.
    close(ends[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    // The fork result is tested first, since waitpid(-1) would wait for any child at all.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child did not answer: " + answer;
    return answer;
}

class GameLocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = MakeTempDir("game-location");
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override
    {
        // SavedDataDir outlives the test, so a folder left in it would carry over to the next one.
        SavedDataDir.clear();
        std::error_code ignored;
        // Leaves the temporary folder before it is removed, as a test may have made it the working
        // directory. The error code keeps both calls from throwing.
        fs::current_path(previous, ignored);
        fs::remove_all(root, ignored);
    }
    // Read when the fixture object is built, which is before SetUp and the test body can change
    // directory.
    fs::path previous = fs::current_path();
    fs::path root;
};

} // namespace

TEST(PlayerDataDir, FollowsTheXdgRuleAndFallsBackToHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // With neither folder given there is no data directory, and the answer is empty rather than a
    // relative path.
    const Case cases[] = {
        {"/data/xdg", "/home/rin", "/data/xdg/tessaroon"},
        {"relative/xdg", "/home/rin", "/home/rin/.local/share/tessaroon"},  // relative: ignored
        {"", "/home/rin", "/home/rin/.local/share/tessaroon"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerDataDir(c.xdg, c.home), c.expected) << "XDG_DATA_HOME=" << c.xdg;
    }
}

TEST_F(GameLocationTest, AGameInTheWorkingDirectoryIsPlayedInPlaceWithItsSavedFiles)
{
    PlantGame(root / "mod");
    // A second game sits where an installed one would be, so the test shows that the working
    // directory wins over it.
    PlantGame(root / "bin" / InstalledGameFromProgram);
    GameLocation location;
    std::string error;
    ASSERT_TRUE(FindGameLocation({(root / "mod").string(), (root / "bin" / "tessaroon").string(), "/x", "/h"},
                                 location, error));
    EXPECT_EQ(location.gameDir, (root / "mod").string());
    EXPECT_EQ(location.savedDataDir, "");
}

TEST_F(GameLocationTest, ElsewhereTheInstalledGameIsPlayedWithSavedFilesInThePlayersDataDir)
{
    PlantGame(root / "prefix" / "bin" / InstalledGameFromProgram);
    fs::create_directories(root / "elsewhere");
    GameLocation location;
    std::string error;
    ASSERT_TRUE(FindGameLocation({(root / "elsewhere").string(), (root / "prefix" / "bin" / "tessaroon").string(),
                                  "/xdg", "/home/rin"},
                                 location, error))
        << error;
    // The expected path is normalised because the answer has any dot-dot steps of the joined path
    // folded away.
    EXPECT_EQ(location.gameDir, (root / "prefix" / "bin" / InstalledGameFromProgram).lexically_normal().string());
    EXPECT_EQ(location.savedDataDir, "/xdg/tessaroon");
}

TEST_F(GameLocationTest, ABuildTreePlaysTheGameBuiltBesideTheProgram)
{
    PlantGame(root / "build" / "game");
    GameLocation location;
    std::string error;
    // The root folder itself holds no table, so the search moves on from the working directory to
    // the program's folder.
    ASSERT_TRUE(FindGameLocation({root.string(), (root / "build" / "tessaroon").string(), "", "/home/rin"},
                                 location, error));
    EXPECT_EQ(location.gameDir, (root / "build" / "game").string());
    EXPECT_EQ(location.savedDataDir, "/home/rin/.local/share/tessaroon");
}

TEST_F(GameLocationTest, NoGameAnywhereIsAnError)
{
    GameLocation location;
    std::string error;
    EXPECT_FALSE(FindGameLocation({root.string(), (root / "bin" / "tessaroon").string(), "", ""}, location, error));
    EXPECT_NE(error.find("data/CmnFileDat.dat"), std::string::npos) << error;
    // An empty program path gives no folder to search from, and that too ends in an error.
    EXPECT_FALSE(FindGameLocation({root.string(), "", "", ""}, location, error));
}

TEST_F(GameLocationTest, PreparesTheDataDirPrivatelyAndKeepsTheSavedFilesThere)
{
    PlantGame(root / "game");
    // None of these three levels exists yet, so the parents have to be made as well.
    const fs::path data = root / "xdg" / "deep" / "tessaroon";
    std::string error;
    ASSERT_TRUE(UseGameLocation({(root / "game").string(), data.string()}, error)) << error;
    EXPECT_EQ(fs::current_path(), root / "game");
    ASSERT_TRUE(fs::is_directory(data));
    struct stat info {};
    ASSERT_EQ(stat(data.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 lets in the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The working directory is now the game's, so a saved file opened by its bare name would land
    // there and fail the second check.
    LoadSavedData();
    for (const char* name : {"Config.dat", "SaveData.dat", "RankData.dat"}) {
        EXPECT_TRUE(fs::exists(data / name)) << name;
        EXPECT_FALSE(fs::exists(root / "game" / name)) << name << " written into the game directory";
    }
    EXPECT_TRUE(PrepareDataDir(data.string(), error)) << "an existing directory is fine";
}

TEST_F(GameLocationTest, ADataDirThatCannotBeMadeFailsWithItsName)
{
    // A regular file where a parent folder is needed stops even root, so no switch of user is
    // required here.
    std::ofstream(root / "file") << "in the way";
    std::string error;
    EXPECT_FALSE(PrepareDataDir((root / "file" / "tessaroon").string(), error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

TEST_F(GameLocationTest, AGameDirectoryThatCannotBeEnteredIsAnError)
{
    std::string error;
    EXPECT_FALSE(UseGameLocation({(root / "missing").string(), ""}, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(GameLocationTest, AGameNamedOnTheCommandLineKeepsItsSavedFilesBesideItUnlessReadOnly)
{
    const GameLocationInputs inputs{"/elsewhere", "", (root / "xdg").string(), "/home/rin"};
    PlantGame(root / "mod");
    GameLocation location;
    std::string error;
    ASSERT_TRUE(NamedGameLocation((root / "mod").string(), inputs, location, error)) << error;
    EXPECT_EQ(location.gameDir, (root / "mod").string());
    EXPECT_EQ(location.savedDataDir, "");

    // A read-only game keeps its saved files in the player's data directory.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // Folds success and failure into one string that can pass through the pipe; the prefix keeps a
    // failure from looking like an empty savedDataDir.
    const auto savedDataDirOf = [&](const std::string& dir) {
        GameLocation found;
        std::string why;
        return NamedGameLocation(dir, inputs, found, why) ? found.savedDataDir : "error: " + why;
    };
    // Takes the write bit from the owner too, so the answer is the same when the tests run as an
    // ordinary user who owns the folder.
    chmod((root / "mod").c_str(), 0555);
    EXPECT_EQ(AsAPlayer([&] { return savedDataDirOf((root / "mod").string()); }), (root / "xdg" / "tessaroon").string());
    // Under root the child is not the folder's owner, so it needs the write bit for others.
    chmod((root / "mod").c_str(), 0777);
    EXPECT_EQ(AsAPlayer([&] { return savedDataDirOf((root / "mod").string()); }), "") << "a game anyone may write to";
    chmod((root / "mod").c_str(), 0755);

    // This folder was never created; a missing folder gets the same message as one without a game.
    EXPECT_FALSE(NamedGameLocation((root / "empty").string(), inputs, location, error));
    EXPECT_NE(error.find("holds no game"), std::string::npos) << error;
}
