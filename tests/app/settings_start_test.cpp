// The settings a start-up reads: a fullscreen choice kept from the last run,
// sound levels reaching the mixer (0 silences it), and the command line's
// overrides for one run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "core/settings_apply.h"
#include "core/settings_file.h"
#include "support/fixture_game.h"

namespace {

// Every test gets its own folder holding a fixture game. A second start in the same test uses that
// folder again, so it finds whatever the first run left there.
class SettingsAtStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTempDir("settings-start");
        ASSERT_TRUE(MakeFixtureGame(dir));
    }
    void TearDown() override
    {
        // The game ends before its folder is deleted. The overrides are global and would otherwise
        // carry into the next test.
        EndGame();
        CommandLineOverrides = RunOverrides{};
        // Some systems refuse to delete a process's current directory, so the test steps out of it
        // first.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void Start(const std::string& settingsText)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the game reads the file.
        std::ofstream(dir + "/" + SettingsFileName) << settingsText;
        ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    }
    std::string dir;
};

TEST_F(SettingsAtStart, ASavedFullscreenChoiceIsUsedAndTheCommandLineWinsForOneRun)
{
    Start(R"({"fullscreen": true, "windowScale": 1, "fitFullscreen": false})");
    EXPECT_TRUE(CurrentDisplayChoice().fullscreen);
    EXPECT_FALSE(CurrentDisplayChoice().fitFullscreen);
    EndGame();
    // The test writes no new settings file between the two runs, so the false seen below has to
    // come from the override.
    CommandLineOverrides.fullscreen = false;
    ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    EXPECT_FALSE(CurrentDisplayChoice().fullscreen);
}

TEST_F(SettingsAtStart, SoundLevelsReachTheMixerAndZeroOrMuteSilences)
{
    Start(R"({"musicVolume": 10, "effectsVolume": 0})");
    EXPECT_EQ(MixerMusicVolume(), 128);
    EXPECT_EQ(MixerEffectsVolume(), 0);
    Settings.musicLevel = 0;
    Settings.effectsLevel = 8;
    ApplySettings();
    EXPECT_EQ(MixerMusicVolume(), 0);
    // Level 10 gave 128. On a straight scale level 8 would be about 102, and the test only asks
    // for more than 90.
    EXPECT_GT(MixerEffectsVolume(), 90);
    EndGame();
    CommandLineOverrides.mute = true;
    ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    EXPECT_EQ(MixerMusicVolume(), 0);
    EXPECT_EQ(MixerEffectsVolume(), 0);
}

} // namespace

namespace {

TEST_F(SettingsAtStart, FullscreenSwitchedByTheKeysIsKeptForTheNextStart)
{
    Start("{}");
    EXPECT_FALSE(Settings.fullscreen);
    DisplayChoice shown = CurrentDisplayChoice();
    shown.fullscreen = true;
    SetDisplayChoice(shown);
    // The display changes first, then the scripted news reports it. Running a frame has to carry
    // the choice into Settings and into the file.
    WindowNews news;
    news.fullscreenToggled = true;
    SetScriptedWindowNews(news);
    RunFrame();
    EXPECT_TRUE(Settings.fullscreen);
    std::ifstream file(dir + "/" + SettingsFileName);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"fullscreen\": true"), std::string::npos) << text;
}

} // namespace
