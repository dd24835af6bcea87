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
