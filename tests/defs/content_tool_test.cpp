// The content tool end to end: definition files decompiled and compiled again
// come back byte for byte; script text reaches the game as Shift-JIS; mistakes
// are reported with file and line and nothing is written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "defs/definition_file.h"
#include "fixtures.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

const std::string Tool = std::string(TESSAROON_BUILD_DIR) + "/tools/content/tessaroon-content";

// Hides the global RunTool inside this namespace and fills in the program, so the call needs the
// leading :: to reach the global one. The arguments are one string, which is why the tests put
// each path in single quotes.
int RunTool(const std::string& arguments, std::string& out, std::string& err) {
  return ::RunTool(Tool, arguments, out, err);
}

// Gives each test a folder of its own with bin for compiled files and src for sources. The out
// folder is left for the tool to create, so a test can take its absence as proof that nothing was
// written.
class ContentTool : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Tool)) << "build tessaroon-content first: " << Tool;
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("tessaroon_content_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since stray sources
    // in src would be compiled along with the test's own.
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "src");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes `file` as bin/NAME.dat, decompiles it into src/NAME+extension,
  // compiles src into out and expects the same bytes back.
  template <class File>
  void ExpectRoundTrip(const File& file, const std::string& name, const std::string& extension) {
    // An ASSERT in here leaves only this helper, so a test that calls it several times goes on
    // with its next format after a failure.
    std::string error, out, err;
    fs::path binary = dir / "bin" / (name + ".dat");
    ASSERT_TRUE(WriteDefinitionFile(binary.string(), file, error)) << error;
    ASSERT_EQ(RunTool("decompile '" + binary.string() + "'", out, err), 0) << name << ": " << err;
    WriteText(dir / "src" / (name + extension), out);
    // The whole of src is compiled, including the sources of earlier calls in the same test. Each
    // round trip therefore also shows that the formats do not disturb one another.
    ASSERT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 0)
        << name << ": " << err;
    EXPECT_EQ(ReadText(dir / "out" / (name + ".dat")), ReadText(binary)) << name;
  }

  fs::path dir;
};

// The actor file goes through twice because players and enemies share one format under two names.
// Stages and scenarios carry a number in theirs, and by the last call nine sources are compiled
// together.
TEST_F(ContentTool, EveryFormatDecompilesAndCompilesToTheSameBytes) {
  ExpectRoundTrip(DistinctCommonFileTable(), "CmnFileDat", ".json");
  ExpectRoundTrip(DistinctActorFile(), "ActPlayer", ".json");
  ExpectRoundTrip(DistinctActorFile(), "ActEnemy", ".json");
  ExpectRoundTrip(DistinctGimmickFile(), "ActGimmick", ".json");
  ExpectRoundTrip(DistinctGimmickMoveFile(), "ActGimmickMove", ".json");
  ExpectRoundTrip(DistinctEffectFile(), "ActEffect", ".json");
  ExpectRoundTrip(DistinctEventFile(), "ActEvent", ".txt");
  ExpectRoundTrip(DistinctStage(), "ActStage3", ".tmj");
  ExpectRoundTrip(DistinctScenario(), "AdvScenario12", ".txt");
}

TEST_F(ContentTool, EmptyAndEdgeRecordsRoundTrip) {
  ScenarioDef scenario;
  // A page with nothing in it must still come back as a page, not vanish because it has no lines
  // to write.
  scenario.pages.push_back({"", "", "", "", {}, ""});
  // Everything here could be lost in a format read line by line: leading spaces, a name of two
  // words, a negative position, and the characters | and # inside a text.
  scenario.pages.push_back({" lead", "", "", "", {{"two words", -5, 7, 1}}, "  indented | text # not a comment"});
  ExpectRoundTrip(scenario, "AdvScenario0", ".txt");
  EventFile events;
  // Two stages without events must stay two stages. faceNames runs parallel to stages, so it gets
  // an entry for each stage as well.
  events.stages = {{}, {}};
  events.faceNames = {{}, {}};
  ExpectRoundTrip(events, "ActEvent", ".txt");
  StageDef stage;
  // All else keeps its defaults, so the map is written and read back with no tiles, points or
  // checkpoints.
  stage.readyCentreX = 320;
  ExpectRoundTrip(stage, "ActStage0", ".tmj");
}

// "こんにちは！" and "世界" in Shift-JIS.
const std::string Hello = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x81\x49";
// The last byte, 0x45, lies in the ASCII range, as the second byte of a Shift-JIS character may.
// Code that looks for ASCII characters in such text byte by byte can hit the middle of a
// character.
const std::string World = "\x90\xa2\x8a\x45";

TEST_F(ContentTool, FullWidthTextReachesTheGameAsShiftJis) {
  // The sources are UTF-8. The @ is plain ASCII and stays a single byte between the two converted
  // words.
  WriteText(dir / "src" / "AdvScenario0.txt", "page\nface 世界\nstand 1 2 0 世界\ntext こんにちは！@世界\n");
  WriteText(dir / "src" / "ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline 世界 | こんにちは！\n");
  std::string out, err;
  ASSERT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 0) << err;
  ScenarioDef scenario;
  std::string error;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "AdvScenario0.dat").string(), scenario, error)) << error;
  ASSERT_EQ(scenario.pages.size(), 1u);
  EXPECT_EQ(scenario.pages[0].text, Hello + "@" + World);
  EXPECT_EQ(scenario.pages[0].face, World);
  EXPECT_EQ(scenario.pages[0].stands.at(0).name, World);
  EventFile events;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "ActEvent.dat").string(), events, error)) << error;
  // A dialogue line is split at its bar: what follows goes to the event's texts, and what precedes
  // goes to faceNames under the same stage and event index. Both halves are converted to
  // Shift-JIS.
  EXPECT_EQ(events.stages.at(0).at(0).texts, (std::vector<std::string>{Hello}));
  EXPECT_EQ(events.faceNames[0][0], (std::vector<std::string>{World}));
  EXPECT_EQ(events.stages[0][0].pointX, 10);
}

TEST_F(ContentTool, MistakesAreAllReportedWithFileAndLineAndNothingIsWritten) {
  WriteText(dir / "src" / "AdvScenario0.txt",
            "page\ntext fine\n\npage\ntext smile \xF0\x9F\x98\x80\nvoice x\npage\ntext one\rtwo\r\n");
  // Each of the three lines is wrong in its own way, and all three must be reported: reading goes
  // on after a mistake instead of stopping at the first.
  WriteText(dir / "src" / "ActEvent.txt", "stage 1\nevent pointX=ten\nline no bar\n");
  WriteText(dir / "src" / "ActEffect.json", R"({"kinds": [{"picture": "a.png", "fraemTime": 3, "power": "x"}]})");
  WriteText(dir / "src" / "ActEnemy.json", "{\"actors\": [\n  {\"life\": 3,}\n]}");
  // No mistake is expected of this source. It is here so that the compile below has something it
  // could write.
  WriteText(dir / "src" / "CmnFileDat.json", R"({"lists": [[]]})");
  std::string out, err;
  EXPECT_EQ(RunTool("check '" + (dir / "src").string() + "'", out, err), 1);
  const std::vector<std::string> expected = {
      "AdvScenario0.txt:5: character U+1F600",
      "AdvScenario0.txt:6: unknown keyword \"voice\"",
      "AdvScenario0.txt:8: a carriage return in the middle of a line",
      "ActEvent.txt:1: expected \"stage 0\"",
      "ActEvent.txt:2: expected pointX=<integer>",
      "ActEvent.txt:3: expected \"line FACE | TEXT\"",
      "ActEffect.json: kinds[0].fraemTime: unknown key",
      "ActEnemy.json: not valid JSON",
      "line 2",
  };
  for (const auto& words : expected) EXPECT_NE(err.find(words), std::string::npos) << words << "\n" << err;

  // One source with mistakes holds back the output of all, so the game never gets a folder that is
  // half old and half new.
  EXPECT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 1);
  EXPECT_FALSE(fs::exists(dir / "out" / "CmnFileDat.dat"));
}

// Values of a kind the readers did not expect, and numbers JSON cannot hold,
// are mistakes named in the file like any other, never the end of the tool.
TEST_F(ContentTool, ValuesOfTheWrongKindAreNamedAsMistakes) {
  // The tile width is the text "32", not a number: a value that looks right but has the wrong type
  // is refused, not converted.
  WriteText(dir / "src" / "ActStage0.tmj", R"({"layers": [], "tilewidth": "32", "tileheight": 32})");
  WriteText(dir / "src" / "ActStage1.tmj", R"({"layers": [], "tilewidth": 32, "tileheight": 32, "infinite": "no"})");
  // 1e300 still fits a double, so the JSON is read and the value is refused as a tile size. 1e999
  // in the next source is beyond the largest double, about 1.8e308, so that file fails as JSON.
  WriteText(dir / "src" / "ActStage2.tmj", R"({"layers": [], "tilewidth": 1e300, "tileheight": 32})");
  WriteText(dir / "src" / "ActGimmick.json", R"({"kinds": [{"damage": 1e999}]})");
  std::string out, err;
  EXPECT_EQ(RunTool("check '" + (dir / "src").string() + "'", out, err), 1) << err;
  for (const char* words : {"ActStage0.tmj: a value of the wrong kind", "ActStage1.tmj: top level: expected a fixed-size map",
                            "ActStage2.tmj: top level: expected 32 x 32 tiles", "ActGimmick.json: not valid JSON"}) {
    EXPECT_NE(err.find(words), std::string::npos) << words << "\n" << err;
  }
}

// A small two-language story: shared (Japanese) texts and their English
// translation, shaped alike.
const std::vector<std::pair<std::string, std::string>> TwoLanguageStory = {
    {"AdvScenario0.txt", "page\nbackground town\ntext 世界\n\npage\nface hero\ntext {attack}で斬る\n"},
    {"en/AdvScenario0.txt", "page\nbackground town\ntext The bell rings.\n\npage\nface hero\ntext {attack} to slash\n"},
    {"ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline hero | 見えた。\nline | 風。\nstage 1\n"},
    {"en/ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline hero | There!\nline | Wind.\nstage 1\n"},
};

// Starts each test from a story that compiles without mistakes in both languages. Tests then
// change single files, so a reported mistake comes from that change.
class ContentLanguages : public ContentTool {
protected:
  void SetUp() override {
    // Has to come first: it empties and makes the test's folder, so files written before it would
    // be lost.
    ContentTool::SetUp();
    fs::create_directories(dir / "src" / "en");
    for (const auto& [name, text] : TwoLanguageStory) WriteText(dir / "src" / name, text);
  }
  std::string Src() const { return (dir / "src").string(); }
};

TEST_F(ContentLanguages, StoryTextsOfALanguageFolderCompileIntoItsOwnOutputFolder) {
  WriteText(dir / "src" / "en" / "notes.md", "Tone: brisk.\n");  // not a source: left alone
  fs::create_directories(dir / "src" / "maps");                  // not a language code: left alone
  // Were this folder read, its text would be reported as a mistake, so the exit code 0 below shows
  // that it is skipped.
  WriteText(dir / "src" / "maps" / "ActEvent.txt", "not a script\n");
  std::string out, err;
  ASSERT_EQ(RunTool("compile '" + Src() + "' '" + (dir / "out").string() + "'", out, err), 0) << err;
  ScenarioDef japanese, english;
  std::string error;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "AdvScenario0.dat").string(), japanese, error)) << error;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "en" / "AdvScenario0.dat").string(), english, error)) << error;
  ASSERT_EQ(english.pages.size(), 2u);
  EXPECT_EQ(english.pages[0].text, "The bell rings.");
  EXPECT_EQ(english.pages[1].text, "{attack} to slash");  // the game fills the key in, not the compiler
  EXPECT_EQ(english.pages[1].face, "hero");
  // The shared text stays at the top of the output, while the translation goes to a folder below
  // it under the same file name.
  EXPECT_EQ(japanese.pages.at(0).text, World);
  EventFile events;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "en" / "ActEvent.dat").string(), events, error)) << error;
  EXPECT_EQ(events.stages.at(0).at(0).texts, (std::vector<std::string>{"There!", "Wind."}));
  const auto written = std::distance(fs::directory_iterator(dir / "out" / "en"), fs::directory_iterator());
  EXPECT_EQ(written, 2);  // the two story texts, nothing for the notes
  EXPECT_FALSE(fs::exists(dir / "out" / "maps"));
}

// One way to break the two-language story, with the messages it must lead to. The edits are laid
// over TwoLanguageStory, so files not named here keep their sound contents.
struct LanguageMistake {
  const char* name;
  std::vector<std::pair<std::string, std::string>> write;  // files replaced or added; an empty text removes it
  std::vector<std::string> expected;                        // "SRC" stands for the source folder
};

const LanguageMistake LanguageMistakes[] = {
    {"shared text without its translation", {{"en/ActEvent.txt", ""}},
     {"SRC/ActEvent.txt: has no translation SRC/en/ActEvent.txt"}},
    {"translation without a shared text", {{"en/AdvScenario3.txt", "page\ntext Hello.\n"}},
     {"SRC/en/AdvScenario3.txt: translates nothing: there is no shared SRC/AdvScenario3.txt"}},
    {"a page left out", {{"en/AdvScenario0.txt", "page\nbackground town\ntext The bell rings.\n"}},
     {"SRC/en/AdvScenario0.txt: 1 page, but SRC/AdvScenario0.txt has 2"}},
    {"a page with other pictures",
     {{"en/AdvScenario0.txt", "page\nbackground dusk\ntext The bell.\npage\nface hero\nstand 1 2 0 x\ntext Slash\n"}},
     {"SRC/en/AdvScenario0.txt:1: page 1 differs from SRC/AdvScenario0.txt:1 in its background;",
      "SRC/en/AdvScenario0.txt:4: page 2 differs from SRC/AdvScenario0.txt:5 in its standing pictures;"}},
    {"a dialogue line left out", {{"en/ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline hero | There!\nstage 1\n"}},
     {"SRC/en/ActEvent.txt:2: stage 0 event 1 has 1 dialogue line, but SRC/ActEvent.txt:2 has 2"}},
    {"an event left out", {{"en/ActEvent.txt", "stage 0\nstage 1\n"}},
     {"SRC/en/ActEvent.txt:1: stage 0 has 0 events, but SRC/ActEvent.txt:1 has 1"}},
    {"a stage left out", {{"en/ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline hero | A\nline | B\n"}},
     {"SRC/en/ActEvent.txt: 1 stage, but SRC/ActEvent.txt has 2"}},
    {"an event elsewhere, with other faces",
     {{"en/ActEvent.txt", "stage 0\n\nevent pointX=11 pointY=5\nline kai | A\nline | B\nstage 1\n"}},
     {"SRC/en/ActEvent.txt:3: stage 0 event 1 differs from SRC/ActEvent.txt:2 in its pointX, faces;"}},
    {"unknown key names, in either language",
     {{"AdvScenario0.txt", "page\nbackground town\ntext 世界\n\npage\nface hero\ntext {atack}で斬る\n"},
      {"en/ActEvent.txt", "stage 0\nevent pointX=10 pointY=5\nline hero | {Jump}!\nline | {} {up\nstage 1\n"}},
     {"SRC/AdvScenario0.txt:7: unknown key name {atack}; expected one of {attack}, {jump}, {special}, {pause}, "
      "{up}, {down}, {left}, {right}",
      "SRC/en/ActEvent.txt:3: unknown key name {Jump}", "SRC/en/ActEvent.txt:4: unknown key name {}",
      "SRC/en/ActEvent.txt:4: '{' without its '}'"}},
    {"a brace left alone", {{"en/AdvScenario0.txt", "page\nbackground town\ntext Bell}\npage\nface hero\ntext A\n"}},
     {"SRC/en/AdvScenario0.txt:3: '}' without its '{'"}},
    {"a definition that is not a story text", {{"en/ActEnemy.json", "{\"actors\": []}"}},
     {"SRC/en/ActEnemy.json: not a story text; a language folder holds only AdvScenario<n>.txt and ActEvent.txt"}},
};

TEST_F(ContentLanguages, MistakesNameBothFilesAndNothingIsWritten) {
  for (const LanguageMistake& mistake : LanguageMistakes) {
    SCOPED_TRACE(mistake.name);
    fs::remove_all(dir / "src");
    // Rebuilds the whole test folder, not just src, so each case starts from the sound story and
    // without an out folder from the case before.
    SetUp();
    for (const auto& [name, text] : mistake.write) {
      if (text.empty()) fs::remove(dir / "src" / name);
      else WriteText(dir / "src" / name, text);
    }
    std::string out, err;
    EXPECT_EQ(RunTool("check '" + Src() + "'", out, err), 1);
    for (std::string words : mistake.expected) {
      // A message can name two files, so every SRC is replaced. The search starts from the front
      // each time and ends only because the folder's own path does not contain SRC; keep that in
      // mind when naming a test.
      for (size_t at; (at = words.find("SRC")) != std::string::npos;) words.replace(at, 3, Src());
      EXPECT_NE(err.find(words), std::string::npos) << words << "\n" << err;
    }
    // A mistake in one language also holds back the other: not even the shared texts are written.
    EXPECT_EQ(RunTool("compile '" + Src() + "' '" + (dir / "out").string() + "'", out, err), 1);
    EXPECT_FALSE(fs::exists(dir / "out"));
  }
}

TEST_F(ContentTool, TiledMapWithExternalTilesetBecomesAStage) {
  // Only tile 2 has properties. The collision table is indexed by tile id, so it must grow to 3
  // entries, with tiles 0 and 1 left at their defaults.
  WriteText(dir / "src" / "chips.tsj", R"({"tilewidth": 32, "tileheight": 32, "tiles": [
    {"id": 2, "properties": [{"name": "x1", "type": "int", "value": 0}, {"name": "y1", "type": "int", "value": 16},
                             {"name": "x2", "type": "int", "value": 32}, {"name": "y2", "type": "int", "value": 32},
                             {"name": "slope", "type": "float", "value": -0.5}]}]})");
  // In Tiled's layer data 0 means no tile and ids start at firstgid, here 1, so the stage stores
  // each id less 1. The main layer's rows 1 2 3 and 4 5 6 become the columns {0, 3}, {1, 4} and
  // {2, 5}.
  WriteText(dir / "src" / "ActStage1.tmj", R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32,
    "properties": [{"name": "maxScrollX", "type": "int", "value": 640}, {"name": "BossList", "type": "string", "value": "4, 2"}],
    "tilesets": [{"firstgid": 1, "source": "chips.tsj"}],
    "layers": [
      {"name": "back", "type": "tilelayer", "width": 3, "height": 2, "data": [0, 0, 0, 0, 0, 0]},
      {"name": "main", "type": "tilelayer", "width": 3, "height": 2, "data": [1, 2, 3, 4, 5, 6]},
      {"name": "front", "type": "tilelayer", "width": 3, "height": 2, "data": [0, 0, 0, 0, 0, 2]},
      {"name": "appearancePoints", "type": "objectgroup", "objects": [
        {"x": 100, "y": 64, "properties": [{"name": "kind", "type": "int", "value": 1},
                                           {"name": "maxCount", "type": "int", "value": 2}]}]},
      {"name": "checkpoints", "type": "objectgroup", "objects": [{"x": 48.5, "y": 90}]},
      {"name": "readyCentre", "type": "objectgroup", "objects": [{"x": 320, "y": 200}]}]})");
  std::string out, err;
  ASSERT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 0) << err;
  StageDef stage;
  std::string error;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "ActStage1.dat").string(), stage, error)) << error;
  EXPECT_EQ(stage.mainLayer, (TileLayer{{0, 3}, {1, 4}, {2, 5}}));  // Tiled rows become [column][row]
  // The front layer's only tile is its last cell, column 2 of row 1, where the 2 in the map
  // becomes tile 1.
  EXPECT_EQ(stage.frontLayer[2][1], 1);
  ASSERT_EQ(stage.tileCollision.size(), 3u);
  EXPECT_EQ(stage.tileCollision[2], (TileCollisionEntry{0, 16, 32, 32, -0.5}));
  EXPECT_EQ(stage.tileCollision[0], TileCollisionEntry{});
  ASSERT_EQ(stage.appearancePoints.size(), 1u);
  // Appearance points are stored in tiles: pixel 100, 64 becomes column 3 (100 / 32, cut) and row
  // 2. Checkpoints stay in pixels and only lose their fraction, so 48.5 becomes 48.
  EXPECT_EQ(stage.appearancePoints[0], (AppearancePoint{1, 0, 2, 0, 0, 3, 2}));
  EXPECT_EQ(stage.checkpoints, (std::vector<Checkpoint>{{48, 90}}));
  // The list is written in the map as the text "4, 2", and the compiler splits it at the comma.
  EXPECT_EQ(stage.BossList, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(stage.maxScrollX, 640);
  EXPECT_EQ(stage.readyCentreX, 320);
  EXPECT_EQ(stage.readyCentreY, 200);
}

// A Tiled XML map (2 x 1 tiles) whose one tile layer's <data> is `data`.
std::string XmlMap(const std::string& data, const std::string& size = "width=\"2\" height=\"1\"") {
  // `size` goes into the layer alone, while the map stays 2 x 1. A case can thus give the layer a
  // size that its map does not have.
  return "<?xml version=\"1.0\"?>\n<map width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\" "
         "infinite=\"0\">\n <layer id=\"1\" name=\"main\" " + size + ">\n  " + data + "\n </layer>\n</map>\n";
}

// What Tiled could not have written, or what a stage cannot be, is named
// against the map, and nothing is made; a map in both formats is one too many.
TEST_F(ContentTool, BrokenXmlMapsAreNamedAsMistakes) {
  // 2 tiles of id 1, packed: a zlib stream of 8 bytes, and one of 12 (a tile too many).
  const std::string twoTiles = "eJxjZGBgYARiAAAUAAM=";
  const std::string threeTiles = "eJxjZGBgYIRiAAAkAAQ=";
  // Each map takes a stage number of its own, since two maps for one stage are a mistake in
  // themselves, and a single compile must report them all. The 65536 x 65536 layer has 4294967296
  // tiles, a product that would wrap to 0 in 32 bits, so the limit of 16777216 has to be checked
  // in a wider type. The layer with three packed tiles unpacks to 12 bytes where 2 x 1 tiles need
  // 8.
  const struct {
    const char* map;
    std::string text;
    const char* words;
  } cases[] = {
      {"ActStage0.tmx", "<map width=\"2\"", "ActStage0.tmx: not readable XML"},
      {"ActStage1.tmx", "<tilemap/>", "ActStage1.tmx: expected a Tiled map (<map>) or tileset (<tileset>)"},
      {"ActStage2.tmx", XmlMap("<data encoding=\"base64\" compression=\"zstd\">KLUv/QBYQQAAAQAAAAEAAAA=</data>"),
       "layers compressed with \"zstd\" are not read"},
      {"ActStage3.tmx", XmlMap("<data encoding=\"base64\">AQAA*AEAAAA=</data>"), "Base64 text is damaged"},
      {"ActStage4.tmx", XmlMap("<data encoding=\"base64\" compression=\"zlib\">" + threeTiles + "</data>"),
       "zlib data is damaged or holds more than the layer's tiles"},
      {"ActStage5.tmx", XmlMap("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\">1,1</chunk></data>"),
       "an infinite map's chunks cannot be a stage"},
      {"ActStage6.tmx", XmlMap("<data encoding=\"csv\">1,1</data>", "width=\"65536\" height=\"65536\""),
       "more than 16777216 tiles"},
      {"ActStage7.tmx", XmlMap("<data encoding=\"csv\">1,x</data>"), "expected tile ids separated by commas"},
  };
  for (const auto& c : cases) WriteText(dir / "src" / c.map, c.text);
  // The same stage twice: readable both ways, and still a mistake.
  WriteText(dir / "src" / "ActStage8.tmx", XmlMap("<data encoding=\"base64\" compression=\"zlib\">" + twoTiles + "</data>"));
  // The output name comes from the source name without its extension, so both maps would make
  // ActStage8.dat. The tool refuses instead of letting one of them win.
  WriteText(dir / "src" / "ActStage8.tmj", R"({"width": 2, "height": 1, "tilewidth": 32, "tileheight": 32,
    "layers": [{"name": "main", "type": "tilelayer", "width": 2, "height": 1, "data": [1, 1]}]})");
  std::string out, err;
  EXPECT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 1);
  for (const auto& c : cases) EXPECT_NE(err.find(c.words), std::string::npos) << c.map << ": " << c.words << "\n" << err;
  EXPECT_NE(err.find("ActStage8.tmx: makes ActStage8.dat as ActStage8.tmj does; keep one of the two"), std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(dir / "out"));
}

// The same small map as Tiled's XML and as its JSON, with the tileset in a
// .tsx file: the same stage.
TEST_F(ContentTool, XmlMapWithExternalTilesetCompilesAsItsJsonDoes) {
  // The properties stand in a different order from the JSON test and must be matched by name. Tile
  // 1 is the only one listed, which makes a collision table of 2 entries.
  WriteText(dir / "src" / "chips.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="chips" tilewidth="32" tileheight="32" tilecount="4" columns="2">
 <tile id="1"><properties><property name="slope" type="float" value="-0.5"/><property name="x1" type="int" value="0"/>
  <property name="x2" type="int" value="32"/><property name="y1" type="int" value="16"/><property name="y2" type="int" value="32"/>
 </properties></tile>
</tileset>
)");
  // BossList has no type attribute, which in Tiled's XML means a string. The main layer's numbers
  // stand between line breaks, which the comma-separated reader has to skip.
  WriteText(dir / "src" / "ActStage1.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="2" height="1" tilewidth="32" tileheight="32" infinite="0">
 <properties><property name="BossList" value="4, 2"/><property name="maxScrollX" type="int" value="640"/></properties>
 <tileset firstgid="1" source="chips.tsx"/>
 <layer id="1" name="back" width="2" height="1"><data encoding="csv">0,0</data></layer>
 <layer id="2" name="main" width="2" height="1"><data encoding="csv">
2,1
</data></layer>
 <layer id="3" name="front" width="2" height="1"><data encoding="csv">0,0</data></layer>
 <objectgroup id="4" name="checkpoints"><object id="1" x="48.5" y="90"><point/></object></objectgroup>
</map>
)");
  std::string out, err;
  ASSERT_EQ(RunTool("compile '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", out, err), 0) << err;
  StageDef stage;
  std::string error;
  ASSERT_TRUE(ReadDefinitionFile((dir / "out" / "ActStage1.dat").string(), stage, error)) << error;
  // Two columns of one row each: the ids 2 and 1 less the firstgid of 1.
  EXPECT_EQ(stage.mainLayer, (TileLayer{{1}, {0}}));
  ASSERT_EQ(stage.tileCollision.size(), 2u);
  EXPECT_EQ(stage.tileCollision[1], (TileCollisionEntry{0, 16, 32, 32, -0.5}));
  EXPECT_EQ(stage.checkpoints, (std::vector<Checkpoint>{{48, 90}}));
  EXPECT_EQ(stage.BossList, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(stage.maxScrollX, 640);
}

TEST_F(ContentTool, DecompilingACorruptFileNamesTheOffset) {
  // The file is nothing but a count of 268435455, which its 4 bytes cannot back up. The offset in
  // the message is where that count starts, byte 0.
  WriteText(dir / "bin" / "ActEffect.dat", std::string("\xff\xff\xff\x0f", 4));
  std::string out, err;
  EXPECT_EQ(RunTool("decompile '" + (dir / "bin" / "ActEffect.dat").string() + "'", out, err), 1);
  EXPECT_NE(err.find("ActEffect.dat: at byte 0: count 268435455"), std::string::npos) << err;
  // This file was never written, yet the message is about its name: the name selects the format,
  // so it is judged before the contents matter.
  EXPECT_EQ(RunTool("decompile '" + (dir / "bin" / "Unknown.dat").string() + "'", out, err), 1);
  EXPECT_NE(err.find("not a definition file name"), std::string::npos) << err;
}

}  // namespace
