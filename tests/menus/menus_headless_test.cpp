// The menus end to end through the headless runner, as a player would go:
// title -> configuration (attack on X, EASY, save) -> high-score table ->
// title -> quit.
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Each line gives a frame number and the button held from then on, with "-" for none. The release
// after every press makes the next one count as new, even when it is the same button. On the
// configuration screen three downs lead from row 0 to the difficulty, and a fourth to the save
// row.
const char* const Script = R"(# title: down three times to the configuration item, confirm with A
40 down
41 -
42 down
43 -
44 down
45 -
46 a
47 -
# configuration: attack on X, down to the difficulty, EASY, down to save, save
50 x
51 -
52 down
53 -
54 down
55 -
56 down
57 -
58 left
59 -
64 down
65 -
66 a
67 -
# title again: up to the high-score table, confirm with jump (attack is X now)
70 up
71 -
72 b
73 -
# the table has faded in by 130: leave it with the new attack button
140 x
141 -
# title (the cursor is still on the table): down twice to quit, confirm
220 down
221 -
222 down
223 -
224 b
225 -
)";

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MenusHeadless, ConfigureSeeTheTableAndQuit)
{
    const fs::path runner = fs::path(TESSAROON_BUILD_DIR) / "tools/headless/tessaroon-headless";
    if (!fs::exists(runner)) GTEST_SKIP() << "tessaroon-headless is not built in " << TESSAROON_BUILD_DIR;
    const fs::path work = MakeTempDir("menus-headless");
    ASSERT_TRUE(MakeFixtureGame((work / "game").string()));
    std::ofstream(work / "script.txt") << Script;

    // The command changes into the work directory first, so the script, screenshots and state file
    // can have relative names. Quotes keep paths with spaces whole.
    const std::string command = "cd '" + work.string() + "' && '" + runner.string() +
                                "' --game game --frames 400 --input script.txt --shot 30:title.png"
                                " --shot 62:config.png --shot 130:scores.png --shot 210:title-again.png"
                                " --state state.json";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so the exit code can be read only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Attack on X, the rest as before, EASY.
    const std::string expected("\x80\0\0\0\x20\0\0\0\x40\0\0\0\x80\0\0\0\0\x01\0\0\0\x02\0\0"
                               "\0\x04\0\0\0\x08\0\0\0\x10\0\0\0\x20\0\0\x04\0\0\0",
                               44);
    // Eleven four-byte values. The length 44 is given explicitly because the literal contains zero
    // bytes, which would otherwise end the string early.
    EXPECT_EQ(Slurp(work / "game/Config.dat"), expected);
    // No score was offered, so the table is still eight empty rows of twenty bytes.
    EXPECT_EQ(Slurp(work / "game/RankData.dat"), std::string(160, '\0'));

    const std::string state = Slurp(work / "state.json");
    // Far below the limit of 400 frames, which shows that the quit item ended the run.
    EXPECT_NE(state.find("\"frame\": 226"), std::string::npos) << "quit chosen on frame 224 ends after frame 225:\n"
                                                                 << state;
    EXPECT_NE(state.find("\"exitCode\": 0"), std::string::npos) << state;
    EXPECT_NE(state.find("\"difficultyDivisor\": 4"), std::string::npos) << state;
    EXPECT_NE(state.find("\"scene\": 0"), std::string::npos) << state;

    for (const char* shot : {"title.png", "config.png", "scores.png", "title-again.png"}) {
        EXPECT_EQ(Slurp(work / shot).substr(0, 4), "\x89PNG") << shot;
    }
    fs::remove_all(work);
}

} // namespace
