// Pictures with words in each language: the shared file holds the Japanese words
// drawn from the Japanese font, the file under "en" the English words in the pixel
// alphabet, both the same size; words given once make one shared file; a language
// the game does not have, or a missing one, is a mistake in the recipe.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gen/font_file.h"
#include "gen/font_lettering.h"
#include "gen/generate.h"
#include "gen/picture_recipe.h"
#include "gen/picture_render.h"

namespace gen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Draws recipes given as JSON text and measures the pixels that come out, then checks the font
// code below them. Render parses and draws in one step, Find picks a picture by its output name
// and Inked gives the box around its visible pixels, so the tests compare places and sizes rather
// than letter shapes. The Japanese cases need a Japanese font that fontconfig can find on the
// machine. The last test changes FONTCONFIG_FILE for the whole process and has to put it back
// before it looks for the font again.
const Ramp Gold{{160, 100, 20, 255}, {250, 200, 70, 255}};

// Mistakes found while parsing and while drawing both leave here as exceptions, so a caller need
// not know which stage noticed. "gold" is the only ramp a recipe can name without defining it.
std::vector<PictureFile> Render(const std::string& recipe) {
  return RenderPicture(ParsePictureRecipe(json::parse(recipe), Palette{{"gold", Gold}}));
}

// The pointer leads into `files`, so the vector must outlive it and stay unchanged; null means no
// picture has that name.
const Canvas* Find(const std::vector<PictureFile>& files, const std::string& name) {
  for (const PictureFile& f : files)
    if (f.file == name) return &f.canvas;
  return nullptr;
}

// Right and bottom are exclusive: one visible pixel at (3, 5) gives {3, 5, 4, 6}. The union starts
// from an empty Rect, which must count as nothing, or every box would stretch to the top left
// corner. A fully transparent canvas gives the empty Rect back.
Rect Inked(const Canvas& c) {
  Rect r;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (GetPixel(c, x, y).a) r = RectUnion(r, Rect{x, y, x + 1, y + 1});
  return r;
}

const char* Headline = R"({"file": "graphic/title/head.bmp", "size": [200, 60], "cells": [{"parts": [
  {"shape": "text", "text": {"ja": "設定", "en": "OPTIONS"}, "x": 100, "y": 20, "scale": 3, "align": "center", "ramp": "gold"}]}]})";

TEST(Languages, WordsPerLanguageMakeASharedJapaneseFileAndAnEnglishOneOfTheSameSize) {
  std::vector<PictureFile> files = Render(Headline);
  ASSERT_EQ(files.size(), 2u);
  const Canvas* ja = Find(files, "graphic/title/head.bmp");
  const Canvas* en = Find(files, "graphic/en/title/head.bmp");
  ASSERT_TRUE(ja && en);
  EXPECT_EQ(ja->width, en->width);
  EXPECT_EQ(ja->height, en->height);
  // English: the alphabet's 7 x 3 pixel line, centred on x 100.
  EXPECT_EQ(Inked(*en), (Rect{100 - 123 / 2, 20, 100 - 123 / 2 + 123, 41}));
  // Japanese: two letters drawn, centred on the same x, standing on the same line
  // give or take the font's taller line (24 pixels at this scale).
  Rect inked = Inked(*ja);
  ASSERT_FALSE(RectEmpty(inked));
  EXPECT_NEAR((inked.left + inked.right) / 2.0, 100, 1.0);
  // Less than the full 48, as letters have blank margins, but more than one letter on a 24-pixel
  // line could fill.
  EXPECT_GE(inked.right - inked.left, 2 * 18);
  EXPECT_GE(inked.top, 20 - 2);
  EXPECT_LE(inked.bottom, 41 + 2);
  EXPECT_GT(inked.bottom - inked.top, 16);
}

TEST(Languages, WordsGivenOnceMakeOneSharedFileInTheAlphabet) {
  std::vector<PictureFile> files = Render(R"({"file": "graphic/title/logo.bmp", "size": [120, 20], "parts": [
    {"shape": "text", "text": "TESSAROON 2", "x": 2, "y": 2, "ramp": "gold"}]})");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].file, "graphic/title/logo.bmp");
  // The space counts as a letter: 11 steps of 6 less the last gap make 65, so the box ends at x
  // 67.
  EXPECT_EQ(Inked(files[0].canvas), (Rect{2, 2, 2 + 11 * 6 - 1, 9}));
}

TEST(Languages, AScaleGivenPerLanguageSizesEachLanguagesWords) {
  std::vector<PictureFile> files = Render(R"({"file": "graphic/system/name.bmp", "size": [200, 80], "parts": [
    {"shape": "text", "text": {"ja": "工房", "en": "FOUNDRY"}, "x": 0, "y": 4, "scale": {"ja": 7, "en": 2}, "ramp": "gold"}]})");
  const Canvas* ja = Find(files, "graphic/system/name.bmp");
  const Canvas* en = Find(files, "graphic/en/system/name.bmp");
  ASSERT_TRUE(ja && en);
  // Seven rows at scale 2. Had the Japanese scale of 7 been used here, the words would end at 4 +
  // 49 = 53.
  EXPECT_EQ(Inked(*en).bottom, 4 + 14);
  EXPECT_GT(Inked(*ja).bottom - Inked(*ja).top, 30);  // a 48-pixel line, well above the English 14
}

TEST(Languages, UnknownOrMissingLanguagesAreMistakes) {
  // `said` is a fragment the message must contain, which leaves the wording around it free. The
  // fourth case has the unknown "jp" and also lacks "ja"; the unknown name is the one that must be
  // reported.
  struct Case {
    const char* part;
    const char* said;
  } cases[] = {
      {R"({"shape": "text", "text": {"ja": "終了", "en": "QUIT", "fr": "QUITTER"}})", "unknown language \"fr\""},
      {R"({"shape": "text", "text": {"ja": "終了"}})", "\"text\" gives no \"en\""},
      {R"({"shape": "text", "text": {"ja": "終了", "en": 3}})", "\"text.en\" must be a string"},
      {R"({"shape": "text", "text": "QUIT", "scale": {"jp": 2, "en": 2}})", "unknown language \"jp\" in \"scale\""},
      {R"({"shape": "text", "text": ["QUIT"]})", "\"text\" must be a string"},
  };
  for (const Case& c : cases) {
    std::string recipe = std::string(R"({"file": "graphic/x.bmp", "size": [8, 8], "parts": [)") + c.part + "]}";
    try {
      Render(recipe);
      ADD_FAILURE() << "accepted " << c.part;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
}

TEST(Languages, EnglishFilesGoUnderEnRightBelowTheTopFolder) {
  EXPECT_EQ(LanguageFileName("graphic/title/menu.png", Language::English), "graphic/en/title/menu.png");
  EXPECT_EQ(LanguageFileName("graphic/system/.bmp", Language::English), "graphic/en/system/.bmp");
  EXPECT_EQ(LanguageFileName("graphic/title/menu.png", Language::Japanese), "graphic/title/menu.png");
  // With no folder in the name there is no place for "en" to go below, so this is an error rather
  // than a file at the root.
  EXPECT_THROW(LanguageFileName("menu.png", Language::English), std::runtime_error);
  // A picture with words per language and masks writes all of them in both.
  std::vector<PictureFile> files = Render(R"({"file": "graphic/sign.png", "size": [60, 20], "masks": ["hit"], "parts": [
    {"shape": "text", "text": {"ja": "出口", "en": "EXIT"}, "x": 2, "y": 2, "ramp": "gold", "boxes": ["hit"]}]})");
  // The mask comes from the lettering, and the two words cover different pixels, so each language
  // needs a mask of its own.
  for (const char* name : {"graphic/sign.png", "graphic/sign_atari.png", "graphic/en/sign.png", "graphic/en/sign_atari.png"})
    EXPECT_NE(Find(files, name), nullptr) << name;
}

TEST(Languages, TheGeneratorWritesTheEnglishFilesBesideTheShared) {
  fs::path root = fs::temp_directory_path() / ("tessaroon-languages-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "pictures");
  // Headline names "gold" without defining it, so the palette file has to; these are the two
  // colours of Gold in hex.
  std::ofstream(root / "pictures/palette.json") << R"({"ramps": {"gold": ["#a06414", "#fac846"]}})";
  std::ofstream(root / "pictures/head.json") << Headline;
  std::ofstream(root / "pictures/plain.json")
      << R"({"file": "graphic/title/plain.bmp", "size": [40, 12], "parts": [{"shape": "text", "text": "HI", "ramp": "#ffffff"}]})";
  // The root has only a pictures folder, so this also needs GenerateAll to accept a root with no
  // sounds or music.
  WriteOutputs(root / "game", GenerateAll(root, GenerateSettings{}));
  EXPECT_TRUE(fs::is_regular_file(root / "game/graphic/title/head.bmp"));
  EXPECT_TRUE(fs::is_regular_file(root / "game/graphic/en/title/head.bmp"));
  // A BMP's length depends only on its width and height, so equal lengths fit equal sizes,
  // whatever the words.
  EXPECT_EQ(fs::file_size(root / "game/graphic/title/head.bmp"), fs::file_size(root / "game/graphic/en/title/head.bmp"));
  EXPECT_TRUE(fs::is_regular_file(root / "game/graphic/title/plain.bmp"));
  EXPECT_FALSE(fs::exists(root / "game/graphic/en/title/plain.bmp"));
  // The checks above are EXPECTs, so a failed one still reaches this removal.
  fs::remove_all(root);
}

TEST(FontLettering, DrawsOnlyWhatTheFontHasFromUtf8) {
  FontText ok = FontStencil("ハイスコア", FontSizeFor(3));
  EXPECT_EQ(ok.lineHeight, 24);
  EXPECT_FALSE(RectEmpty(Inked(*ok.stencil)));
  try {
    FontStencil("\xF0\x9F\x98\x80", FontSizeFor(2));  // an emoji: not in the font
    ADD_FAILURE() << "a letter the font lacks was drawn";
  } catch (const std::runtime_error& e) {
    // The code point shows that the four bytes were joined into one letter: their payload bits
    // 000, 011111, 011000 and 000000 make 0x1F600.
    EXPECT_NE(std::string(e.what()).find("U+1F600"), std::string::npos) << e.what();
  }
  // A three-byte letter cut after two bytes, a byte that UTF-8 never uses, and a continuation byte
  // with no lead byte before it.
  for (const char* broken : {"\xE8\xA8", "\xFF", "a\x80"})
    EXPECT_THROW(FontStencil(broken, FontSizeFor(2)), std::runtime_error) << broken;
}

TEST(FontLettering, AMissingFontIsNamedWithItsPackage) {
  fs::path config = fs::temp_directory_path() / ("tessaroon-no-fonts-" + std::to_string(::getpid()) + ".conf");
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const char* before = std::getenv("FONTCONFIG_FILE");
  // The text is copied because setenv may invalidate the pointer from getenv. After that, `before`
  // only tells whether the variable was set at all, which an empty `saved` could not.
  std::string saved = before ? before : "";
  ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
  try {
    // The lookup has to read the configuration at each call: a path remembered from an earlier
    // test would be returned here instead of the error.
    FindJapaneseFontFile();
    ADD_FAILURE() << "a font was found with no font folders";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("fonts-ipafont-gothic"), std::string::npos) << e.what();
  }
  if (before) ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
  else ::unsetenv("FONTCONFIG_FILE");
  fs::remove(config);
  // Once the setting is back the font must be found again, so the failure above may not be
  // remembered either.
  EXPECT_TRUE(fs::is_regular_file(FindJapaneseFontFile()));
}

}  // namespace
}  // namespace gen
