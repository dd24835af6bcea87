// Compiling a mod end to end: its sources become a mod folder of the game's
// paths, every mistake is named with its file (and line where there is one),
// and a file that would replace nothing of the game's is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

const std::string Tool = std::string(TESSAROON_BUILD_DIR) + "/tools/content/tessaroon-content";
// The game version comes from the build, because the tool refuses a manifest whose game_version
// differs from its own.
const std::string Manifest = R"({"id": "test-mod", "name": "Test", "version": "1", "description": "", "game_version": ")" +
                             std::string(TESSAROON_VERSION) + "\"}\n";

class ModTool : public testing::Test {
protected:
  // Also called by hand from the test that loops over mistakes, so it has to work when the folder
  // is already there.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Tool)) << "build tessaroon-content first: " << Tool;
    // Process id and test name keep tests that run at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("tessaroon_mod_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // A game as far as the check sees it: the files it has, whatever they hold.
    for (const char* file : {"data/CmnFileDat.dat", "data/AdvScenario0.dat", "data/en/AdvScenario0.dat",
                             "data/ActEvent.dat", "graphic/Enemy/slime/stand.png"}) {
      WriteText(dir / "game" / file, "game's");
    }
    // A mod that changes the opening scene in both languages, one enemy's
    // picture, and adds a face its common table names.
    WriteText(src() / "mod.json", Manifest);
    WriteText(src() / "data/AdvScenario0.txt", "page\ntext 新しいページ\n\npage\nface newface\ntext 二枚目\n");
    WriteText(src() / "data/en/AdvScenario0.txt", "page\ntext A new page\n\npage\nface newface\ntext Second\n");
    // The fourth list names the new face. The game has no such file, so this entry is what allows
    // the picture into the mod.
    WriteText(src() / "data/CmnFileDat.json",
              R"({"lists": [[], [], [], ["graphic/face/newface.png"], [], []]})");
    // This file, the one under .git and README.md are sources that must not reach the compiled
    // mod.
    WriteText(src() / "data/notes.md", "left alone");
    WriteText(src() / "graphic/Enemy/slime/stand.png", "recoloured");
    WriteText(src() / "graphic/face/newface.png", "new face");
    WriteText(src() / ".git/config", "hidden");
    WriteText(src() / "README.md", "the modder's notes");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path src() const { return dir / "src"; }
  fs::path out() const { return dir / "out"; }

  // Returns the tool's exit code and puts its error text in err. The single quotes keep a path
  // with spaces in one piece, but a path that itself has a single quote would break the command.
  int Compile(std::string& err, const fs::path& target) {
    std::string output;
    return RunTool(Tool, "mod '" + src().string() + "' '" + target.string() + "' --game '" + (dir / "game").string() + "'",
                   output, err);
  }

  fs::path dir;
};

// Gives paths relative to root with forward slashes, sorted because directory iteration has no
// fixed order. Folders are left out, and a missing root throws.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(ModTool, CompilesDefinitionsAndCopiesFilesUnderTheGamesPaths) {
  std::string err;
  ASSERT_EQ(Compile(err, out()), 0) << err;
  // Comparing the whole list also proves that nothing else was copied, such as the notes or the
  // hidden folder.
  EXPECT_EQ(FilesUnder(out()), (std::vector<std::string>{"data/AdvScenario0.dat", "data/CmnFileDat.dat",
                                                         "data/en/AdvScenario0.dat", "graphic/Enemy/slime/stand.png",
                                                         "graphic/face/newface.png", "mod.json"}));
  EXPECT_EQ(ReadText(out() / "mod.json"), Manifest);
  EXPECT_EQ(ReadText(out() / "graphic/Enemy/slime/stand.png"), "recoloured");
  // The same compiler as the game's content: the texts are Shift-JIS in the game.
  EXPECT_NE(ReadText(out() / "data/AdvScenario0.dat").find("\x90\x56\x82\xb5\x82\xa2"), std::string::npos);  // 新しい
  EXPECT_NE(ReadText(out() / "data/en/AdvScenario0.dat").find("A new page"), std::string::npos);
}

TEST_F(ModTool, RecompilingLeavesNoFileOfTheEarlierMod) {
  std::string err;
  ASSERT_EQ(Compile(err, out()), 0) << err;
  fs::remove(src() / "graphic/Enemy/slime/stand.png");
  // The target already holds files, yet the run must succeed, since they are a compiled mod. The
  // picture deleted from the sources has to vanish from it, so overwriting file by file would not
  // be enough.
  ASSERT_EQ(Compile(err, out()), 0) << err;
  EXPECT_FALSE(fs::exists(out() / "graphic/Enemy/slime/stand.png"));
  EXPECT_TRUE(fs::exists(out() / "graphic/face/newface.png"));
}

TEST_F(ModTool, RefusesAnOutputFolderItMustNotClear) {
  std::string err;
  WriteText(dir / "busy/keep.txt", "someone's file");
  EXPECT_EQ(Compile(err, dir / "busy"), 1);
  EXPECT_NE(err.find("holds files and is no compiled mod"), std::string::npos) << err;
  // The refusal must come before anything is deleted.
  EXPECT_EQ(ReadText(dir / "busy/keep.txt"), "someone's file");
  EXPECT_EQ(Compile(err, src() / "out"), 1);
  EXPECT_NE(err.find("lies inside the mod's sources"), std::string::npos) << err;
  // The source folder holds files too, but the message expected is the one about the sources.
  // Clearing it would destroy the mod being compiled.
  EXPECT_EQ(Compile(err, src()), 1);
  EXPECT_NE(err.find("lies inside the mod's sources"), std::string::npos) << err;
}

TEST_F(ModTool, NeedsAGameToCheckAgainst) {
  std::string output, err;
  // Calls the tool directly because Compile always passes the good game folder. Here --game is the
  // parent folder, which has game and src in it but no game files of its own.
  EXPECT_EQ(RunTool(Tool, "mod '" + src().string() + "' '" + out().string() + "' --game '" + dir.string() + "'", output, err),
            1);
  EXPECT_NE(err.find("holds no game"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(out()));
}

// Each mistake: what is done to the good mod, and what the message must say
// (the file first, then what is wrong). Nothing is written for any of them.
struct Mistake {
  const char* name;
  // Receives the source folder of a freshly built good mod and spoils it in one way.
  std::function<void(const fs::path& src)> make;
  // Every fragment must occur in the error text of the same run, in whatever order.
  std::vector<std::string> expected;
};

TEST_F(ModTool, NamesEachMistakeAndWritesNothing) {
  const std::vector<Mistake> mistakes = {
      {"no manifest", [](const fs::path& s) { fs::remove(s / "mod.json"); }, {"src/mod.json: missing"}},
      {"manifest syntax",
       [](const fs::path& s) { WriteText(s / "mod.json", "{\n  \"id\": \"x\",\n}\n"); },
       {"src/mod.json: not valid JSON", "line 3"}},
      {"manifest fields",
       [](const fs::path& s) {
         // Five faults in one manifest, each with its own message, so the tool has to go on
         // checking after the first.
         WriteText(s / "mod.json", R"({"id": "Bad Id", "name": 3, "version": "", "colour": "red", "game_version": "1"})");
       },
       {"mod.json: id: \"Bad Id\" is not an id", "mod.json: name: expected a string", "mod.json: version: must not be empty",
        "mod.json: colour: unknown key", "mod.json: game_version: \"1\" is not this game's version"}},
      {"manifest not an object", [](const fs::path& s) { WriteText(s / "mod.json", "[]"); },
       {"mod.json: top level: expected an object"}},
      {"script line",
       [](const fs::path& s) { WriteText(s / "data/AdvScenario0.txt", "page\ntext fine\nstand 1 2\n\npage\ntext b\n"); },
       {"AdvScenario0.txt:3"}},
      {"misspelt picture path",
       [](const fs::path& s) { fs::rename(s / "graphic/Enemy", s / "graphic/enemy"); },
       {"src/graphic/enemy/slime/stand.png: the game has no graphic/enemy/slime/stand.png"}},
      {"unnamed new file",
       [](const fs::path& s) { WriteText(s / "sound/extra.mp3", "x"); },
       {"sound/extra.mp3: the game has no sound/extra.mp3 and none of the mod's definitions names it"}},
      {"definition the game lacks",
       [](const fs::path& s) { WriteText(s / "data/ActEffect.json", R"({"kinds": []})"); },
       {"data/ActEffect.json: the game has no data/ActEffect.dat to replace"}},
      {"story text in one language only", [](const fs::path& s) { fs::remove_all(s / "data/en"); },
       {"data/AdvScenario0.txt: the game has this text in \"en\" too; give the mod's as", "data/en/AdvScenario0.txt"}},
  };
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(mistake.name);
    fs::remove_all(src());
    fs::remove_all(out());
    // The test framework runs SetUp once per test, not once per mistake, so the good mod is
    // rebuilt here. Without this, each mistake would add to those before it.
    SetUp();
    mistake.make(src());
    std::string err;
    EXPECT_EQ(Compile(err, out()), 1);
    for (const std::string& expected : mistake.expected) EXPECT_NE(err.find(expected), std::string::npos) << err;
    // Not even an empty target folder may be left, so the checks have to finish before the output
    // is created.
    EXPECT_FALSE(fs::exists(out()));
  }
}

}  // namespace
