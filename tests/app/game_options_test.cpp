/*
 * Runs ParseGameOptions over tables of argument lists and compares its result, the options it
 * fills in and its error text. Each case starts from fresh GameOptions and an empty error, so an
 * option that was not given shows its default. The tables also fix how options act together: which
 * of two wins, which pairs are refused and which checks wait for the whole line. Some tests
 * compare the options after a refused line as well, so what the parser stores before it fails is
 * part of what they hold it to.
 */
#include "app/game_options.h"

#include <gtest/gtest.h>

TEST(GameOptions, ReadsTheCommandLineAsPlayersExpect)
{
    struct Case {
        std::vector<std::string> args;
        GameOptionsResult result;
        const char* gameDir;
        // Only a part of the message; an empty part is found in any text, so those rows do not
        // check the error at all.
        const char* errorPart;
    };
    // Parsing goes on after --help and --version: "--game x --help" still stores x, and "--version
    // --bogus" is refused for its second argument. A missing directory and an empty one get the
    // same message in both spellings of --game.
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
        // Names the case in a failure, for example "--game ..." for three arguments. The empty
        // list is handled apart because front() needs at least one element.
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
        // An empty optional means the command line did not say, which differs from a choice such
        // as fullscreen being false.
        std::optional<Language> language;
        std::optional<bool> fullscreen;
        std::optional<int> windowScale;
        bool mute;
    };
    // The later of --fullscreen and --window wins, so giving both in that order yields false.
    // Scales 2 and 4 are taken, while 0 and 5 fall outside the range.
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
        // After a refused line only the result is checked, so these rows promise nothing about the
        // options.
        if (c.result != GameOptionsResult::Play) continue;
        EXPECT_EQ(options.language, c.language) << shown;
        EXPECT_EQ(options.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(options.windowScale, c.windowScale) << shown;
        EXPECT_EQ(options.mute, c.mute) << shown;
    }
}

// Where play begins, for trying a change: one stage, from 1, in arcade or story
// play, and a map point only with one of them.
TEST(GameOptions, StartAtAStageForTryingAChange)
{
    struct Case {
        std::vector<std::string> args;
        GameOptionsResult result;
        // Stays 0 when no stage was asked for or its number was refused; real stages count from 1.
        int stage;
        bool story;
        // Optional because 0,0 is a valid map point and must differ from no point given.
        std::optional<int> x, y;
        std::string error;
    };
    // The need for a stage is judged once the whole line is read: "--at 0,0 --story-stage 6"
    // passes with --at first, while "--at 5,5" alone fails but keeps its 5,5. With both stage
    // options, the first stays stored: stage 1, not story. Numbers must use up their whole
    // argument, so "3x" is refused, and a negative coordinate is refused too.
    const Case cases[] = {
        {{"--stage", "3"}, GameOptionsResult::Play, 3, false, std::nullopt, std::nullopt, ""},
        {{"--story-stage", "1"}, GameOptionsResult::Play, 1, true, std::nullopt, std::nullopt, ""},
        {{"--stage", "2", "--at", "1200,96"}, GameOptionsResult::Play, 2, false, 1200, 96, ""},
        {{"--at", "0,0", "--story-stage", "6"}, GameOptionsResult::Play, 6, true, 0, 0, ""},
        {{"--stage", "0"}, GameOptionsResult::Invalid, 0, false, std::nullopt, std::nullopt,
         "--stage takes a stage number from 1 to 99, not \"0\""},
        {{"--stage", "3x"}, GameOptionsResult::Invalid, 0, false, std::nullopt, std::nullopt,
         "--stage takes a stage number from 1 to 99, not \"3x\""},
        {{"--story-stage"}, GameOptionsResult::Invalid, 0, false, std::nullopt, std::nullopt,
         "--story-stage takes a stage number from 1 to 99, not \"\""},
        {{"--stage", "1", "--story-stage", "2"}, GameOptionsResult::Invalid, 1, false, std::nullopt, std::nullopt,
         "--stage and --story-stage ask for one start between them"},
        {{"--at", "5,5"}, GameOptionsResult::Invalid, 0, false, 5, 5, "--at needs --stage or --story-stage"},
        {{"--stage", "1", "--at", "5"}, GameOptionsResult::Invalid, 1, false, std::nullopt, std::nullopt,
         "--at takes a map point in pixels as X,Y, not \"5\""},
        {{"--stage", "1", "--at", "-5,5"}, GameOptionsResult::Invalid, 1, false, std::nullopt, std::nullopt,
         "--at takes a map point in pixels as X,Y, not \"-5,5\""},
        {{"--replay", "run.tsr", "--stage", "2"}, GameOptionsResult::Invalid, 2, false, std::nullopt, std::nullopt,
         "--replay plays a run from where it began, not from --stage or --story-stage"},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        // Prints the whole list, since several cases here begin with the same option and would
        // look alike by their first argument.
        const std::string shown = testing::PrintToString(c.args);
        EXPECT_EQ(ParseGameOptions(c.args, options, error), c.result) << shown;
        // Compares the full text, so a line that is accepted must also leave the error empty.
        EXPECT_EQ(error, c.error) << shown;
        EXPECT_EQ(options.start.stage, c.stage) << shown;
        EXPECT_EQ(options.start.story, c.story) << shown;
        EXPECT_EQ(options.start.x, c.x) << shown;
        EXPECT_EQ(options.start.y, c.y) << shown;
    }
}

TEST(GameOptions, DevelopmentRunsOnlyWhenAsked)
{
    struct Case {
        std::vector<std::string> args;
        GameOptionsResult result;
        // Naming a source folder turns this on without --dev, but a --dev-source that is refused
        // leaves it off.
        bool dev;
        std::string source;
        std::string error;
    };
    // A missing folder and an empty one get the same message. The third row shows that a
    // development run can be combined with a starting stage.
    const Case cases[] = {
        {{}, GameOptionsResult::Play, false, "", ""},
        {{"--dev"}, GameOptionsResult::Play, true, "", ""},
        {{"--dev-source", "my/content/data", "--stage", "1"}, GameOptionsResult::Play, true, "my/content/data", ""},
        {{"--dev-source"}, GameOptionsResult::Invalid, false, "", "--dev-source needs a folder of definition sources"},
        {{"--dev-source", ""}, GameOptionsResult::Invalid, false, "", "--dev-source needs a folder of definition sources"},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        const std::string shown = testing::PrintToString(c.args);
        EXPECT_EQ(ParseGameOptions(c.args, options, error), c.result) << shown;
        EXPECT_EQ(error, c.error) << shown;
        EXPECT_EQ(options.dev, c.dev) << shown;
        // An empty source with dev set is a valid outcome: it is what plain --dev gives.
        EXPECT_EQ(options.devSource, c.source) << shown;
    }
}
