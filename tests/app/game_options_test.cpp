#include "app/game_options.h"

#include <gtest/gtest.h>

TEST(GameOptions, ReadsTheCommandLineAsPlayersExpect)
{
    struct Case {
        std::vector<std::string> args;
        GameOptionsResult result;
        const char* gameDir;
        const char* errorPart;
    };
    const Case cases[] = {
        {{}, GameOptionsResult::Play, "", ""},
        {{"--game", "mods/blue"}, GameOptionsResult::Play, "mods/blue", ""},
        {{"--game=mods/red"}, GameOptionsResult::Play, "mods/red", ""},
        {{"--help"}, GameOptionsResult::Help, "", ""},
        {{"-h"}, GameOptionsResult::Help, "", ""},
        {{"--game", "x", "--help"}, GameOptionsResult::Help, "x", ""},
        {{"--version"}, GameOptionsResult::Version, "", ""},
        {{"--version", "--bogus"}, GameOptionsResult::Invalid, "", "unknown option --bogus"},
        {{"--bogus"}, GameOptionsResult::Invalid, "", "unknown option --bogus"},
        {{"stray"}, GameOptionsResult::Invalid, "", "unexpected argument stray"},
        {{"--game"}, GameOptionsResult::Invalid, "", "--game needs a directory"},
        {{"--game", ""}, GameOptionsResult::Invalid, "", "--game needs a directory"},
        {{"--game="}, GameOptionsResult::Invalid, "", "--game needs a directory"},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        const std::string shown = c.args.empty() ? "(none)" : c.args.front() + (c.args.size() > 1 ? " ..." : "");
        EXPECT_EQ(ParseGameOptions(c.args, options, error), c.result) << shown;
        EXPECT_EQ(options.gameDir, c.gameDir) << shown;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << shown << ": " << error;
    }
}

TEST(GameOptions, LanguageAndShowingForOneRun)
{
    struct Case {
        std::vector<std::string> args;
        GameOptionsResult result;
        std::optional<Language> language;
        std::optional<bool> fullscreen;
        std::optional<int> windowScale;
        bool mute;
    };
    const Case cases[] = {
        {{}, GameOptionsResult::Play, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--lang", "en"}, GameOptionsResult::Play, Language::English, std::nullopt, std::nullopt, false},
        {{"--lang=ja"}, GameOptionsResult::Play, Language::Japanese, std::nullopt, std::nullopt, false},
        {{"--lang", "fr"}, GameOptionsResult::Invalid, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--lang"}, GameOptionsResult::Invalid, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--fullscreen"}, GameOptionsResult::Play, std::nullopt, true, std::nullopt, false},
        {{"--fullscreen", "--window"}, GameOptionsResult::Play, std::nullopt, false, std::nullopt, false},
        {{"--window-scale", "2", "--mute"}, GameOptionsResult::Play, std::nullopt, std::nullopt, 2, true},
        {{"--window-scale=4"}, GameOptionsResult::Play, std::nullopt, std::nullopt, 4, false},
        {{"--window-scale", "5"}, GameOptionsResult::Invalid, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--window-scale", "0"}, GameOptionsResult::Invalid, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--window-scale"}, GameOptionsResult::Invalid, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        const std::string shown = c.args.empty() ? "(none)" : c.args.front() + (c.args.size() > 1 ? " ..." : "");
        EXPECT_EQ(ParseGameOptions(c.args, options, error), c.result) << shown;
        if (c.result != GameOptionsResult::Play) continue;
        EXPECT_EQ(options.language, c.language) << shown;
        EXPECT_EQ(options.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(options.windowScale, c.windowScale) << shown;
        EXPECT_EQ(options.mute, c.mute) << shown;
    }
}
