// FreeType drawing of Japanese words: monochrome glyphs (hinted for one-bit
// output, so strokes land on whole pixels) placed along one baseline, then
// enlarged. The font is opened once and shared by the worker threads under a lock:
// a FreeType face must not be used by two threads at once.
#include "gen/font_lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "gen/font_file.h"
#include "gen/pixel_font.h"

namespace gen {

namespace {

struct OpenFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  explicit OpenFont(const std::string& file) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
      FT_Done_FreeType(library);
      throw std::runtime_error(file + ": the Japanese font cannot be read");
    }
  }
  ~OpenFont() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  OpenFont(const OpenFont&) = delete;
  OpenFont& operator=(const OpenFont&) = delete;
};

// Below 12 pixels kanji turn to blots; above 17 the letters stop looking like
// pixel art beside the alphabet, which is better enlarged once more.
constexpr int SmallestFontPixels = 12;
constexpr int LargestFontPixels = 17;

std::mutex fontLock;

// Opened on first use; a failed opening is tried again (and reported again) next time.
FT_Face JapaneseFace() {
  static OpenFont font(FindJapaneseFontFile());
  return font.face;
}

std::u32string DecodeUtf8(const std::string& text) {
  const std::runtime_error notUtf8("\"" + text + "\" is not UTF-8 text");
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) throw notUtf8;
    char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) throw notUtf8;
      code = code << 6 | (next & 0x3f);
    }
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// One drawn glyph: its ink as rows of bits, its top-left in font pixels from the
// pen's start on the em box's top line.
struct Glyph {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<bool> ink;
};

Glyph Draw(FT_Face face, char32_t code, int penX, int ascender) {
  FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    throw std::runtime_error(std::string(JapaneseFontFamily) + " has no letter for " + name);
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
    throw std::runtime_error(std::string(JapaneseFontFamily) + " could not draw a letter in one-bit pixels");
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Glyph g{penX + face->glyph->bitmap_left, ascender - face->glyph->bitmap_top, static_cast<int>(bitmap.width),
          static_cast<int>(bitmap.rows), {}};
  g.ink.resize(static_cast<std::size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      g.ink[static_cast<std::size_t>(y) * g.width + x] = bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8));
  return g;
}

}  // namespace

FontSize FontSizeFor(int scale) {
  const int line = GlyphHeight * std::max(1, scale);
  const int enlarge = (line + LargestFontPixels - 1) / LargestFontPixels;
  return FontSize{std::max(SmallestFontPixels, (line + enlarge / 2) / enlarge), enlarge};
}

FontText FontStencil(const std::string& text, FontSize size) {
  std::u32string codes = DecodeUtf8(text);
  std::vector<Glyph> glyphs;
  {
    std::lock_guard<std::mutex> hold(fontLock);
    FT_Face face = JapaneseFace();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size.pixels)) != 0)
      throw std::runtime_error(std::string(JapaneseFontFamily) + " cannot be drawn at " + std::to_string(size.pixels) +
                               " pixels");
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int penX = 0;
    for (char32_t code : codes) {
      glyphs.push_back(Draw(face, code, penX, ascender));
      penX += static_cast<int>(face->glyph->advance.x >> 6);
    }
  }
  // Across: from the first inked column to the last, so alignment follows the ink.
  // Down: the em box, grown where a letter reaches past it.
  int left = INT_MAX, right = INT_MIN, top = 0, bottom = size.pixels;
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.ink[static_cast<std::size_t>(y) * g.width + x]) {
          left = std::min(left, g.left + x), right = std::max(right, g.left + x + 1);
          top = std::min(top, g.top + y), bottom = std::max(bottom, g.top + y + 1);
        }
  }
  if (left > right) left = right = 0;
  const int k = std::max(1, size.enlarge);
  auto canvas = std::make_shared<Canvas>(MakeCanvas((right - left) * k, (bottom - top) * k));
  for (const Glyph& g : glyphs)
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (!g.ink[static_cast<std::size_t>(y) * g.width + x]) continue;
        for (int dy = 0; dy < k; ++dy)
          for (int dx = 0; dx < k; ++dx)
            SetPixel(*canvas, (g.left + x - left) * k + dx, (g.top + y - top) * k + dy, Rgba{255, 255, 255, 255});
      }
  return FontText{canvas, -top * k, size.pixels * k};
}

}  // namespace gen
