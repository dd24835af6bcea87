// Groups given once at the top of a recipe file reach every picture of the file,
// so a character's standing picture and face draw the very same figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "gen/generate.h"
#include "gen/image_files.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("tessaroon-groups-test-" + std::to_string(::getpid()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
};

std::map<std::string, Bytes> Make(const fs::path& folder, const std::string& recipe) {
  std::ofstream(folder / "figure.json") << recipe;
  std::map<std::string, Bytes> out;
  for (OutputFile& f : GeneratePictures(folder, GenerateSettings{1})) out[f.name] = std::move(f.bytes);
  return out;
}

// The same figure drawn into two pictures of one size gives the same bytes; a
// recipe's own group of the same name replaces the shared one.
TEST(SharedGroups, EveryPictureOfTheFileDrawsThem) {
  Folder folder;
  auto files = Make(folder.path, R"({
    "groups": {"dot": [{"shape": "rect", "x": 2, "y": 2, "w": 4, "h": 4, "ramp": "#ff0000"}]},
    "pictures": [
      {"file": "a.png", "size": [8, 8], "parts": [{"shape": "use", "use": "dot"}]},
      {"file": "b.png", "size": [8, 8], "parts": [{"shape": "use", "use": "dot"}]},
      {"file": "c.png", "size": [8, 8], "parts": [{"shape": "use", "use": "dot"}],
       "groups": {"dot": [{"shape": "rect", "x": 0, "y": 0, "w": 8, "h": 8, "ramp": "#00ff00"}]}},
      {"file": "empty.png", "size": [8, 8]}]})");
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files["a.png"], files["b.png"]);
  EXPECT_NE(files["a.png"], files["c.png"]);
  EXPECT_NE(files["a.png"], files["empty.png"]);
}

TEST(SharedGroups, AnUnknownGroupIsStillAnError) {
  Folder folder;
  EXPECT_THROW(Make(folder.path, R"({"groups": {"dot": []},
    "pictures": [{"file": "a.png", "size": [8, 8], "parts": [{"shape": "use", "use": "ring"}]}]})"),
               std::runtime_error);
}

}  // namespace
}  // namespace gen
