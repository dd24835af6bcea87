#include "app/game_location.h"
#include "core/saved_data.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void PlantGame(const fs::path& dir)
{
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "CmnFileDat.dat") << "table";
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
        SavedDataDir.clear();
        std::error_code ignored;
        fs::current_path(previous, ignored);
        fs::remove_all(root, ignored);
    }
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
    EXPECT_EQ(location.gameDir, (root / "prefix" / "bin" / InstalledGameFromProgram).lexically_normal().string());
    EXPECT_EQ(location.savedDataDir, "/xdg/tessaroon");
}

TEST_F(GameLocationTest, ABuildTreePlaysTheGameBuiltBesideTheProgram)
{
    PlantGame(root / "build" / "game");
    GameLocation location;
    std::string error;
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
    EXPECT_FALSE(FindGameLocation({root.string(), "", "", ""}, location, error));
}

TEST_F(GameLocationTest, PreparesTheDataDirPrivatelyAndKeepsTheSavedFilesThere)
{
    PlantGame(root / "game");
    const fs::path data = root / "xdg" / "deep" / "tessaroon";
    std::string error;
    ASSERT_TRUE(UseGameLocation({(root / "game").string(), data.string()}, error)) << error;
    EXPECT_EQ(fs::current_path(), root / "game");
    ASSERT_TRUE(fs::is_directory(data));
    struct stat info {};
    ASSERT_EQ(stat(data.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    LoadSavedData();
    for (const char* name : {"Config.dat", "SaveData.dat", "RankData.dat"}) {
        EXPECT_TRUE(fs::exists(data / name)) << name;
        EXPECT_FALSE(fs::exists(root / "game" / name)) << name << " written into the game directory";
    }
    EXPECT_TRUE(PrepareDataDir(data.string(), error)) << "an existing directory is fine";
}

TEST_F(GameLocationTest, ADataDirThatCannotBeMadeFailsWithItsName)
{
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

    if (geteuid() != 0) {  // root writes anywhere, so only a player sees the read-only case
        chmod((root / "mod").c_str(), 0555);
        ASSERT_TRUE(NamedGameLocation((root / "mod").string(), inputs, location, error)) << error;
        chmod((root / "mod").c_str(), 0755);
        EXPECT_EQ(location.savedDataDir, (root / "xdg" / "tessaroon").string());
    }

    EXPECT_FALSE(NamedGameLocation((root / "empty").string(), inputs, location, error));
    EXPECT_NE(error.find("holds no game"), std::string::npos) << error;
}
