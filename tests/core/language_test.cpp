// The language a run starts in, the settings file that keeps the player's
// choice, and text files found in the chosen language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/language.h"
#include "core/language_choice.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "resfile/resource_resolve.h"
#include "support/fixture_game.h"

namespace fs = std::filesystem;

// The values are tried in argument order, and a null or empty one passes the decision on. The
// first with text decides alone: LC_ALL "C" gives English even though LANG says ja_JP. With
// nothing set the answer is English.
TEST(Language, TheLocaleDecidesByTheFirstVariableSet)
{
    const struct {
        const char *lcAll, *lcMessages, *lang, *language;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", nullptr, Language::Japanese},
        {nullptr, nullptr, "en_US.UTF-8", nullptr, Language::English},
        {nullptr, nullptr, "C", nullptr, Language::English},
        {nullptr, nullptr, nullptr, nullptr, Language::English},
        {"", "", "ja_JP.eucJP", "", Language::Japanese},          // empty ones are not set
        {"C", nullptr, "ja_JP.UTF-8", nullptr, Language::English}, // LC_ALL first
        {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", nullptr, Language::Japanese},
        {nullptr, nullptr, nullptr, "ja:en", Language::Japanese},
        {nullptr, nullptr, "jam", nullptr, Language::Japanese},   // "ja..." is the whole rule
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromLocaleValues(c.lcAll, c.lcMessages, c.lang, c.language), c.expected)
            << (c.lang ? c.lang : "-") << " " << (c.lcAll ? c.lcAll : "-");
    }
}

TEST(Language, CommandLineThenSavedChoiceThenLocale)
{
    EXPECT_EQ(StartLanguage(Language::English, Language::Japanese, Language::Japanese), Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt, Language::English, Language::Japanese), Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt, std::nullopt, Language::Japanese), Language::Japanese);
    // Starts as Japanese so that the English seen below must have been written by the call.
    Language parsed = Language::Japanese;
    EXPECT_TRUE(ParseLanguageCode("en", parsed));
    EXPECT_EQ(parsed, Language::English);
    // Codes are matched exactly, in lower case.
    EXPECT_FALSE(ParseLanguageCode("EN", parsed));
    EXPECT_FALSE(ParseLanguageCode("", parsed));
}

TEST(SettingsText, TheLanguageIsWrittenBesideKeysItDoesNotKnow)
{
    std::string warning, kept;
    // The parser puts the keys it does not know into kept. Whoever writes the settings must hand
    // kept back, or those keys would be lost from the file.
    PlayerSettings settings = ParseSettingsText("{\"future\": {\"a\": 1}, \"language\": \"ja\"}", warning, kept);
    settings.language = Language::English;
    const std::string written = FormatSettingsText(settings, kept);
    const PlayerSettings again = ParseSettingsText(written, warning, kept);
    EXPECT_EQ(again.language, Language::English);
    EXPECT_NE(written.find("\"future\""), std::string::npos) << written;
    // The text that filled kept had a language key too, so this also shows that a known key does
    // not come back through kept.
    settings.language.reset();
    EXPECT_EQ(FormatSettingsText(settings, kept).find("language"), std::string::npos) << "no choice: no key";
}

// The tests use relative paths such as data/AdvScenario0.dat, so each one runs with its own
// temporary folder as the working directory.
class LanguageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTempDir("language");
        previous = fs::current_path();
        fs::current_path(dir);
        // With no saved-data folder set, the settings file is looked for in the working directory,
        // where the tests write and check it.
        SavedDataDir.clear();
    }
    void TearDown() override
    {
        SetCurrentLanguage(Language::Japanese);
        SetResourceLanguageFolder("");
        // The working directory goes back before the folder is removed, as some systems will not
        // delete the current one.
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    static void Write(const std::string& path, const std::string& text)
    {
        // A bare file name has an empty parent path, which cannot be created, so "." takes its
        // place.
        fs::create_directories(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string dir;
    fs::path previous;
};

TEST_F(LanguageFiles, SettingsFileRoundTripAndDamage)
{
    LoadSettings();
    EXPECT_FALSE(Settings.language.has_value()) << "no file: defaults, and no file made";
    EXPECT_FALSE(fs::exists(SettingsFileName));
    Settings.language = Language::English;
    ASSERT_TRUE(WriteSettings());
    // Back to defaults in memory, so that English can only come from the file.
    Settings = PlayerSettings{};
    LoadSettings();
    EXPECT_EQ(Settings.language, Language::English);

    // The closing brace is missing. The whole file is then dropped, even the language entry that
    // reads well, and the English still in Settings from before gives way to the default.
    Write(SettingsFileName, "{\"language\": \"en\", \"windowScale\": 2");
    testing::internal::CaptureStderr();
    LoadSettings();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Settings.language.has_value());
    EXPECT_NE(said.find("Settings.json"), std::string::npos) << said;
}

TEST_F(LanguageFiles, TextFilesComeInTheChosenLanguageOrWarnOnce)
{
    Write("data/AdvScenario0.dat", "ja");
    Write("data/AdvScenario1.dat", "ja");
    Write("data/en/AdvScenario0.dat", "en");
    // Japanese is the base language: its files lie directly in data, and the path comes back
    // unchanged.
    EXPECT_EQ(LanguageDataPath("data/AdvScenario0.dat"), "data/AdvScenario0.dat");
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(LanguageDataPath("data/AdvScenario0.dat"), "data/en/AdvScenario0.dat");
    testing::internal::CaptureStderr();
    // There is no English copy of this file, so the base path is returned and the warning names
    // the path that was tried.
    EXPECT_EQ(LanguageDataPath("data/AdvScenario1.dat"), "data/AdvScenario1.dat");
    EXPECT_EQ(LanguageDataPath("data/AdvScenario1.dat"), "data/AdvScenario1.dat");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("data/en/AdvScenario1.dat"), std::string::npos) << said;
    // The first and the last match are at the same place, so the two calls together warned once.
    EXPECT_EQ(said.find("data/en/AdvScenario1.dat"), said.rfind("data/en/AdvScenario1.dat")) << "one warning";
}
