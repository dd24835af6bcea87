// The reload key's scratch folder: which command line compiles a source
// folder, a compile that takes the place of the last good one only when it
// succeeds, paths that reach the tool as they are, and a folder of the run's
// own that goes away whole. A small script stands in for the content tool: it
// copies the source's "map" file into the folder it is given, records its
// arguments there, and fails when the source holds a file named "broken".
#include "app/reload_scratch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* StandInTool = R"(#!/bin/sh
case "$1" in
  compile) out="$3" ;;
  mod) out="$3" ;;
  *) echo "unknown command $1"; exit 2 ;;
esac
if [ -e "$2/broken" ]; then echo "$2/map: a mistake on line 3"; exit 1; fi
mkdir -p "$out" && cp "$2/map" "$out/ActStage0.dat" && printf '%s\n' "$@" >"$out/arguments.txt"
)";

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ReloadScratch : public ::testing::Test {
protected:
    fs::path work;
    fs::path tool;
    fs::path source;
    fs::path game;
    std::string scratch;

    void SetUp() override
    {
        char pattern[] = "/tmp/reload-scratch-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work = pattern;
        tool = work / "tool";
        WriteText(tool, StandInTool);
        fs::permissions(tool, fs::perms::owner_all);
        source = work / "source folder";
        game = work / "game";
        fs::create_directories(game);
        std::string error;
        scratch = MakeScratchFolder(error);
        ASSERT_FALSE(scratch.empty()) << error;
    }

    void TearDown() override
    {
        RemoveScratchFolder(scratch);
        fs::remove_all(work);
    }

    bool Compile(std::string& messages)
    {
        return CompileIntoScratch(tool.string(), source.string(), game.string(), scratch, messages);
    }
};

TEST_F(ReloadScratch, AModsSourcesCompileAsAModAndAnyOthersAsTheGamesData)
{
    WriteText(source / "ActStage0.tmj", "{}");
    EXPECT_EQ(ReloadCompileArguments(source.string(), "/out", game.string()),
              (std::vector<std::string>{"compile", source.string(), "/out/data"}));
    WriteText(source / "mod.json", "{}");
    EXPECT_EQ(ReloadCompileArguments(source.string(), "/out", game.string()),
              (std::vector<std::string>{"mod", source.string(), "/out", "--game", game.string()}));
    fs::remove(source / "mod.json");
    fs::create_directories(source / "mod.json");
    EXPECT_EQ(ReloadCompileArguments(source.string(), "/out", game.string()).front(), "compile")
        << "a folder named mod.json is no manifest";
}

TEST_F(ReloadScratch, OnlyASuccessfulCompileTakesThePlaceOfTheLastGoodOne)
{
    const fs::path compiled = fs::path(LastGoodCompile(scratch)) / "data" / "ActStage0.dat";
    std::string messages;
    WriteText(source / "map", "first");
    ASSERT_TRUE(Compile(messages)) << messages;
    EXPECT_EQ(ReadText(compiled), "first");
    EXPECT_EQ(messages, "");

    WriteText(source / "map", "second");
    WriteText(source / "broken", "");
    EXPECT_FALSE(Compile(messages));
    EXPECT_NE(messages.find("map: a mistake on line 3"), std::string::npos) << messages;
    EXPECT_EQ(ReadText(compiled), "first") << "a mistake keeps the last good compile";
    // Nothing but the last good compile stays in the scratch folder.
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{LastGoodCompile(scratch)});

    fs::remove(source / "broken");
    ASSERT_TRUE(Compile(messages)) << messages;
    EXPECT_EQ(ReadText(compiled), "second");

    // A mod's sources: its files at the top of the compile, the old ones gone.
    WriteText(source / "mod.json", "{}");
    ASSERT_TRUE(Compile(messages)) << messages;
    EXPECT_EQ(ReadText(fs::path(LastGoodCompile(scratch)) / "ActStage0.dat"), "second");
    EXPECT_FALSE(fs::exists(compiled)) << "a compile replaces the last one whole";
}

TEST_F(ReloadScratch, PathsReachTheToolAsTheyAreWithNoShellReadingThem)
{
    source = work / "it's a \"map\"; $(touch made-by-a-shell) `touch too` *";
    game = work / "the game $HOME";
    WriteText(source / "map", "odd");
    WriteText(source / "mod.json", "{}");
    std::string messages;
    ASSERT_TRUE(Compile(messages)) << messages;
    EXPECT_EQ(ReadText(fs::path(LastGoodCompile(scratch)) / "arguments.txt"),
              "mod\n" + source.string() + "\n" + scratch + "/next\n--game\n" + game.string() + "\n");
    EXPECT_FALSE(fs::exists(work / "made-by-a-shell"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "made-by-a-shell"));
}

TEST_F(ReloadScratch, AToolThatCannotRunIsNamedAndChangesNothing)
{
    WriteText(source / "map", "first");
    std::string messages;
    ASSERT_TRUE(Compile(messages)) << messages;
    tool = work / "no-such-tool";
    EXPECT_FALSE(Compile(messages));
    EXPECT_NE(messages.find("cannot run " + tool.string()), std::string::npos) << messages;
    EXPECT_EQ(ReadText(fs::path(LastGoodCompile(scratch)) / "data" / "ActStage0.dat"), "first");
}

TEST_F(ReloadScratch, TheFolderIsTheRunsOwnAndGoesAwayWholeWithoutFollowingLinks)
{
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    ASSERT_EQ(setenv("TMPDIR", work.c_str(), 1), 0);
    std::string error;
    const std::string one = MakeScratchFolder(error);
    const std::string two = MakeScratchFolder(error);
    if (saved) setenv("TMPDIR", previous.c_str(), 1);
    else unsetenv("TMPDIR");

    ASSERT_FALSE(one.empty()) << error;
    EXPECT_NE(one, two) << "each run has a folder of its own";
    EXPECT_EQ(fs::path(one).parent_path(), work) << "made in the system's temporary folder";
    struct stat info {};
    ASSERT_EQ(stat(one.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "only its owner may enter";

    // A link in a compile (a mod may copy one) is removed, what it names is not.
    WriteText(work / "keep" / "precious.txt", "mine");
    WriteText(fs::path(one) / "current" / "data" / "ActStage0.dat", "compiled");
    fs::create_directory_symlink(work / "keep", fs::path(one) / "current" / "linked");
    RemoveScratchFolder(one);
    RemoveScratchFolder(two);
    EXPECT_FALSE(fs::exists(one));
    EXPECT_FALSE(fs::exists(two));
    EXPECT_EQ(ReadText(work / "keep" / "precious.txt"), "mine");
}

} // namespace
