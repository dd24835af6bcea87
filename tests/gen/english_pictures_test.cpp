// The English pictures are the game's lettering as it has always been: each word
// picture generated from the bundled recipes must match, pixel for pixel, the
// digest recorded from the pictures the game shipped before it spoke Japanese
// (less the key hints, which the game now writes itself).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "gen/generate.h"
#include "png_reading.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

std::uint64_t Fnv1a(std::uint64_t hash, const Bytes& bytes) {
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

// BMP files are hashed whole; PNG files by their header and inflated image data.
std::uint64_t PixelDigest(const Bytes& file) {
  std::uint64_t hash = 14695981039346656037ull;
  if (file.size() < 8 || file[1] != 'P') return Fnv1a(hash, file);
  std::vector<testing::PngChunk> chunks = testing::PngChunks(file);
  if (chunks.empty() || chunks[0].type != "IHDR") return 0;
  const Bytes& header = chunks[0].data;
  std::size_t width = testing::Be32(header, 0), height = testing::Be32(header, 4);
  return Fnv1a(Fnv1a(hash, header), testing::InflatedImageData(file, (1 + 4 * width) * height));
}

// The bundled recipes of the pictures with words (the title and system folders)
// with the shared palette, copied apart so the test makes only those.
struct WordRecipes {
  fs::path path = fs::temp_directory_path() / ("tessaroon-gen-words-" + std::to_string(::getpid()));
  WordRecipes() {
    fs::path pictures = fs::path(TESSAROON_SOURCE_DIR) / "content/gen/pictures";
    fs::remove_all(path);
    fs::create_directories(path);
    fs::copy_file(pictures / "palette.json", path / "palette.json");
    for (const char* folder : {"title", "system"}) fs::copy(pictures / folder, path / folder, fs::copy_options::recursive);
  }
  ~WordRecipes() { fs::remove_all(path); }
};

const WordRecipes& WordPictureRecipes() {
  static const WordRecipes recipes;
  return recipes;
}

// Recorded before the pictures had two languages; config.bmp since its panel
// grew by a row for the language choice.
TEST(EnglishPictures, MatchTheLetteringTheGameAlwaysHad) {
  const std::map<std::string, std::uint64_t> recorded = {
      {"graphic/en/title/modeSelect.bmp", 0xa52a43a610a14456ull},  {"graphic/en/title/modeUnSelect.bmp", 0x07d324ddef94cfa2ull},
      {"graphic/en/title/hi-score.bmp", 0x840caa4b9f806937ull},    {"graphic/en/title/config.bmp", 0xc2846aad211f05dcull},
      {"graphic/en/title/Title.bmp", 0x69e251bee8a21f7cull},       {"graphic/en/title/Ending.bmp", 0x688c631c3b7ff138ull},
      {"graphic/system/Ready.bmp", 0xda331d6644fd278cull},      {"graphic/en/system/pouse.png", 0x48f550ba3d9eed89ull},
      {"graphic/en/system/GameOver.bmp", 0x705d89a0823142d5ull},   {"graphic/en/system/StageClear.bmp", 0xd18ed04d1b7529e3ull},
      {"graphic/en/system/Bonus.bmp", 0xd7f10971b9e2b494ull},      {"graphic/en/system/StageNumber.bmp", 0x95cc9a92b93df237ull},
      {"graphic/en/system/.bmp", 0xefbfc47414a03d45ull},           {"graphic/en/system/catchCopy.bmp", 0xcca18b4f977900c8ull},
  };
  std::map<std::string, Bytes> files;
  for (OutputFile& f : GeneratePictures(WordPictureRecipes().path, GenerateSettings{})) files[f.name] = std::move(f.bytes);
  for (const auto& [name, digest] : recorded) {
    ASSERT_TRUE(files.contains(name)) << name;
    EXPECT_EQ(PixelDigest(files[name]), digest) << name << " 0x" << std::hex << PixelDigest(files[name]);
  }
}

}  // namespace
}  // namespace gen
