// Whole runs of the generator: a small content folder becomes files under the
// output folder, the same bytes every time and whatever the number of threads,
// and the bundled recipes all build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gen/generate.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

// Builds small recipe folders in a scratch folder, runs the generator over them and checks the
// files or bytes that come out. GenerateAll turns recipes into named byte blocks in memory and
// WriteOutputs puts such blocks on disk, so the tests can look at either stage; ByName keys the
// blocks by name, which lets two runs compare whatever order they came in. A test that writes
// makes its TempFolder first, as the destructor removes everything below it when the test ends.
// The bundled recipes are only made in memory and need no scratch folder.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // The process id and the test's name keep parallel runs apart. current_test_info() is null
    // when no test is running, so a TempFolder can only be made inside a test.
    path = fs::temp_directory_path() / ("tessaroon-gen-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The unnamed stream is flushed and closed at the end of this statement, so the generator can
  // read the file straight after.
  std::ofstream(path) << text;
}

// Three pictures, one sound and one tune: the ball's "hit" mask is a picture of its own, so four
// recipes give five files.
void WriteFixture(const fs::path& root) {
  Write(root / "pictures/palette.json", R"({"ramps": {"red": ["#400000", "#a00000", "#ff6060"]}})");
  Write(root / "pictures/a/ball.json", R"({"pictures": [
    {"file": "graphic/ball.png", "cell": [16, 16], "columns": 2, "outline": "#100010", "masks": ["hit"],
     "cells": [{"parts": [{"shape": "ellipse", "x": 2, "y": 2, "w": 12, "h": 12, "ramp": "red", "boxes": ["hit"]}]},
               {"parts": [{"shape": "ellipse", "x": 4, "y": 4, "w": 8, "h": 8, "ramp": "red", "boxes": ["hit"]}]}]},
    {"file": "graphic/system/Fade.bmp", "size": [64, 48], "background": "#000000"}]})");
  Write(root / "sounds/blip.json", R"({"file": "sound/blip.mp3", "voices": [{"wave": "square", "freq": [600, 1200], "length": 0.08}]})");
  Write(root / "music/tune.json", R"({"file": "sound/music/tune.mp3", "bpm": 160,
    "instruments": {"lead": {"wave": "triangle"}}, "tracks": [{"name": "m", "instrument": "lead"}],
    "patterns": {"A": {"m": "C4 E4 G4 - C5 - . ."}}, "order": ["A", "A"]})");
}

std::map<std::string, Bytes> ByName(const std::vector<OutputFile>& files) {
  std::map<std::string, Bytes> out;
  for (const OutputFile& f : files) out[f.name] = f.bytes;
  return out;
}

TEST(Generate, MakesEveryFileOfAContentFolder) {
  TempFolder temp;
  WriteFixture(temp.path / "content");
  WriteOutputs(temp.path / "game", GenerateAll(temp.path / "content", GenerateSettings{}));
  for (const char* name : {"graphic/ball.png", "graphic/ball_atari.png", "graphic/system/Fade.bmp", "sound/blip.mp3",
                           "sound/music/tune.mp3"})
    EXPECT_TRUE(fs::is_regular_file(temp.path / "game" / name)) << name;
  // A 54-byte header and 48 rows of 64 * 3 = 192 bytes, 9270 in all; 192 divides by 4, so the rows
  // have no padding.
  EXPECT_EQ(fs::file_size(temp.path / "game/graphic/system/Fade.bmp"), 54u + 64 * 3 * 48);
}

TEST(Generate, SameRecipesGiveTheSameBytesWhateverTheThreads) {
  TempFolder temp;
  WriteFixture(temp.path / "content");
  auto first = ByName(GenerateAll(temp.path / "content", GenerateSettings{1}));
  auto second = ByName(GenerateAll(temp.path / "content", GenerateSettings{2}));
  // Without the count, two runs that both made nothing would pass as equal.
  EXPECT_EQ(first.size(), 5u);
  EXPECT_TRUE(first == second);
}

TEST(Generate, ReportsTheRecipeFileOfABrokenRecipeAndDuplicateOutputs) {
  TempFolder temp;
  Write(temp.path / "sounds/bad.json", R"({"file": "sound/x.mp3", "voices": [{"wave": "organ"}]})");
  try {
    GenerateSounds(temp.path / "sounds", GenerateSettings{});
    ADD_FAILURE() << "a broken recipe was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("organ"), std::string::npos) << e.what();
  }
  std::vector<OutputFile> twice{{"a/b.bmp", {1}}, {"a/b.bmp", {2}}};
  EXPECT_THROW(WriteOutputs(temp.path / "out", twice), std::runtime_error);
  // The clash has to be found before the first file is written: a throw halfway would leave one of
  // the two behind.
  EXPECT_FALSE(fs::exists(temp.path / "out/a/b.bmp"));
}

TEST(Generate, TheBundledRecipesBuildAndNameTheFixedSystemPictures) {
  fs::path content = fs::path(TESSAROON_SOURCE_DIR) / "content/gen";
  // Every recipe is read and made; the sounds at a quarter of the game's rate,
  // as what is checked here is the recipes, and the game's minutes of music
  // would take long in the sanitizers' build.
  GenerateSettings settings;
  settings.sampleRate = 11025;
  auto files = ByName(GenerateAll(content, settings));
  for (const char* name : {"graphic/system/Fade.bmp", "graphic/system/.bmp", "graphic/title/Title.bmp",
                           "graphic/title/Ending.bmp", "graphic/system/StatusLife1.bmp",
                           "graphic/system/StatusLife2.bmp", "graphic/system/StatusLife3.bmp",
                           "sound/getItem.mp3", "sound/music/title.mp3"})
    EXPECT_TRUE(files.contains(name)) << name;
}

}  // namespace
}  // namespace gen
