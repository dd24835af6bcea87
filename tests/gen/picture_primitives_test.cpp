// Canvas, shapes, shading, lettering and the picture encoders on small cases
// whose pixels can be checked one by one.
#include <gtest/gtest.h>

#include <set>

#include "gen/canvas.h"
#include "gen/image_files.h"
#include "gen/pixel_font.h"
#include "gen/shading.h"
#include "gen/shapes.h"
#include "gen/sheets.h"
#include "png_reading.h"

namespace gen {
namespace {

const Rgba Red{200, 0, 0, 255};

int CountOpaque(const Canvas& c) {
  int n = 0;
  for (const Rgba& p : c.pixels) n += p.a != 0;
  return n;
}

std::string Picture(const Canvas& c) {
  std::string out;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) out += GetPixel(c, x, y).a ? '#' : '.';
    out += '\n';
  }
  return out;
}

Canvas Filled(const Shape& shape, int w, int h) {
  Canvas c = MakeCanvas(w, h);
  FillShape(c, shape, Paint{Ramp{Red}, ShadeStyle::Flat});
  return c;
}

TEST(Shapes, CoverExactlyTheirPixels) {
  EXPECT_EQ(Picture(Filled(BoxShape(1, 1, 3, 2), 5, 4)), ".....\n.###.\n.###.\n.....\n");
  EXPECT_EQ(Picture(Filled(EllipseShape(0, 0, 5, 5), 5, 5)), ".###.\n#####\n#####\n#####\n.###.\n");
  EXPECT_EQ(Picture(Filled(PolygonShape({{0, 0}, {4, 0}, {0, 4}}), 5, 5)), "###..\n##...\n#....\n.....\n.....\n");
  EXPECT_EQ(Picture(Filled(LineShape({0, 0}, {4, 2}, 1), 5, 3)), "#....\n.##..\n...##\n");
}

TEST(Shapes, ClipAtTheCanvasEdgeAndMeasureTheirCoverage) {
  Canvas c = Filled(BoxShape(-2, -2, 4, 4), 3, 3);
  EXPECT_EQ(Picture(c), "##.\n##.\n...\n");
  EXPECT_EQ(CoveredBounds(EllipseShape(10, 20, 6, 4)), (Rect{10, 20, 16, 24}));
  EXPECT_EQ(CoveredBounds(PolygonShape({{0, 0}, {4, 0}, {0, 4}})), (Rect{0, 0, 3, 3}));
  EXPECT_TRUE(RectEmpty(CoveredBounds(BoxShape(3, 3, 0, 5))));
}

TEST(Shading, LightComesFromTheTopLeft) {
  Ramp ramp{{10, 10, 10, 255}, {50, 50, 50, 255}, {90, 90, 90, 255}, {130, 130, 130, 255}};
  for (ShadeStyle style : {ShadeStyle::Bevel, ShadeStyle::Sphere, ShadeStyle::Vertical}) {
    Canvas c = MakeCanvas(16, 16);
    FillShape(c, style == ShadeStyle::Sphere ? EllipseShape(0, 0, 16, 16) : BoxShape(0, 0, 16, 16),
              Paint{ramp, style, -1, false});
    EXPECT_GT(GetPixel(c, 4, 4).r, GetPixel(c, 11, 11).r) << static_cast<int>(style);
  }
}

// Two boxes joined: the union covers both, and a bevel lights only its outer
// edges, so no highlight line runs where one member's top edge lies inside the other.
TEST(Shapes, AUnionIsLitAsOneShape) {
  Shape joined = UnionShape({BoxShape(0, 0, 8, 4), BoxShape(2, 3, 4, 4)});
  EXPECT_EQ(Picture(Filled(joined, 9, 8)),
            "########.\n########.\n########.\n########.\n..####...\n..####...\n..####...\n.........\n");
  EXPECT_EQ(Bounds(joined), (Rect{0, 0, 8, 7}));
  EXPECT_EQ(CoveredBounds(joined), (Rect{0, 0, 8, 7}));
  Ramp ramp{{10, 10, 10, 255}, {50, 50, 50, 255}, {90, 90, 90, 255}, {130, 130, 130, 255}};
  Canvas lit = MakeCanvas(9, 8);
  FillShape(lit, joined, Paint{ramp, ShadeStyle::Bevel, -1, false});
  Canvas separate = MakeCanvas(9, 8);
  for (const Shape& box : joined.members) FillShape(separate, box, Paint{ramp, ShadeStyle::Bevel, -1, false});
  // The lower box's top row (y 3) sits inside the upper one: lit like its neighbours in the
  // union, but as a bright edge when the two are filled one after the other.
  EXPECT_EQ(GetPixel(lit, 3, 3), GetPixel(lit, 3, 2));
  EXPECT_GT(GetPixel(separate, 3, 3).r, GetPixel(separate, 3, 2).r);
  EXPECT_EQ(GetPixel(lit, 0, 0).r, 130);  // the outer top-left edge still catches the light
}

// A glow is one colour whose strength falls from `alpha` at the centre to nothing
// at the rim, in quarter steps: never a flat disc with a hard edge.
TEST(Shading, AGlowFadesFromItsCentreToNothing) {
  Canvas c = MakeCanvas(33, 33);
  Paint glow{Ramp{{255, 240, 160, 255}}, ShadeStyle::Glow, -1, false, false, 200};
  FillShape(c, EllipseShape(0, 0, 33, 33), glow);
  EXPECT_EQ(GetPixel(c, 16, 16), (Rgba{255, 240, 160, 200}));  // the full alpha at the centre
  int previous = 255;
  for (int x = 16; x < 33; ++x) {  // along a radius the strength only ever falls
    EXPECT_LE(GetPixel(c, x, 16).a, previous) << x;
    previous = GetPixel(c, x, 16).a;
  }
  EXPECT_EQ(GetPixel(c, 32, 16).a, 0);  // nothing left at the rim
  EXPECT_EQ(GetPixel(c, 1, 1).a, 0);    // nor outside the ellipse
  std::set<int> strengths;
  for (int x = 16; x < 33; ++x) strengths.insert(GetPixel(c, x, 16).a);
  EXPECT_EQ(strengths, (std::set<int>{0, 50, 100, 150, 200}));
}

TEST(Shading, DitheringMixesNeighbouringShadesInProportion) {
  int raised = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) raised += ShadeIndex(0.5 / 3.0, 4, true, x, y);  // halfway from shade 0 to 1
  EXPECT_EQ(raised, 8);
  EXPECT_EQ(ShadeIndex(1.0 / 3.0, 4, true, 0, 0), 1);
  EXPECT_EQ(ShadeIndex(0.6, 4, false, 0, 0), 2);
  Canvas c = MakeCanvas(4, 4);
  DitherRect(c, Rect{0, 0, 4, 4}, Rgba{1, 1, 1, 255}, Red, 4);
  int red = 0;
  for (const Rgba& p : c.pixels) red += p == Red;
  EXPECT_EQ(red, 4);
}

TEST(Outline, SurroundsOpaquePixelsSidewaysOnlyAndNeverInPureBlack) {
  Canvas c = MakeCanvas(3, 3);
  SetPixel(c, 1, 1, Red);
  AddOutline(c, Rgba{0, 0, 0, 255});
  EXPECT_EQ(Picture(c), ".#.\n###\n.#.\n");
  Rgba edge = GetPixel(c, 0, 1);
  EXPECT_FALSE(edge.r == 0 && edge.g == 0 && edge.b == 0);
  EXPECT_LT(edge.r, Red.r);
}

TEST(Lettering, GlyphsAreFiveBySevenAtAnyScale) {
  EXPECT_EQ(TextWidth("AB", 2, 2), 22);
  auto stencil = TextStencil("I", 1, 1);
  EXPECT_EQ(Picture(*stencil), ".###.\n..#..\n..#..\n..#..\n..#..\n..#..\n.###.\n");
  EXPECT_EQ(CountOpaque(*TextStencil("I", 3, 1)), 11 * 9);
  EXPECT_EQ(CountOpaque(*TextStencil("~", 1, 1)), 0);  // no glyph: a gap, not a crash
}

TEST(Sheets, CellsGoLeftToRightThenTopToBottom) {
  std::vector<Canvas> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeCanvas(2, 2, Rgba{static_cast<std::uint8_t>(i + 1), 0, 0, 255}));
  Canvas sheet = AssembleSheet(cells, 3);
  ASSERT_EQ(sheet.width, 6);
  ASSERT_EQ(sheet.height, 4);
  EXPECT_EQ(GetPixel(sheet, 5, 1).r, 3);
  EXPECT_EQ(GetPixel(sheet, 2, 3).r, 5);
  EXPECT_EQ(GetPixel(sheet, 4, 3).a, 0);
  Canvas tiled = MakeCanvas(5, 1);
  Canvas tile = MakeCanvas(2, 1, Red);
  SetPixel(tile, 1, 0, Transparent);
  TileFill(tiled, tile, Rect{0, 0, 5, 1});
  EXPECT_EQ(Picture(tiled), "#.#.#\n");
}

std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(Encoders, BmpIsBottomUpBgrWithPaddedRowsAndBlackForTransparent) {
  Canvas c = MakeCanvas(2, 2);
  SetPixel(c, 0, 0, Rgba{1, 2, 3, 255});
  Bytes bmp = EncodeBmp(c);
  ASSERT_EQ(bmp.size(), 54u + 2 * 8);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 18), 2u);
  EXPECT_EQ(bmp[28], 24);
  // The top row is stored last: its first pixel at 54 + 8.
  EXPECT_EQ(bmp[62], 3);
  EXPECT_EQ(bmp[63], 2);
  EXPECT_EQ(bmp[64], 1);
  EXPECT_EQ(bmp[54], 0);  // transparent reads as black
}

TEST(Encoders, PngHoldsTheRgbaPixelsBehindValidChunks) {
  Canvas c = MakeCanvas(3, 2, Rgba{10, 20, 30, 255});
  SetPixel(c, 2, 1, Rgba{200, 100, 50, 128});
  Bytes png = EncodePng(c);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  std::vector<testing::PngChunk> chunks = testing::PngChunks(png);
  std::size_t length = 8;
  for (const testing::PngChunk& chunk : chunks) {
    EXPECT_TRUE(chunk.crcMatches) << chunk.type;
    length += 12 + chunk.data.size();
  }
  EXPECT_EQ(length, png.size());
  Bytes raw = testing::InflatedImageData(png, 2 * (1 + 12));
  ASSERT_EQ(raw.size(), 2u * (1 + 12));
  // Undo the row filters and look at the last pixel.
  for (int y = 0; y < 2; ++y) {
    std::uint8_t* row = &raw[y * 13 + 1];
    const std::uint8_t* up = y ? &raw[(y - 1) * 13 + 1] : nullptr;
    int f = raw[y * 13];
    for (int i = 0; i < 12; ++i) {
      int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, cc = (up && i >= 4) ? up[i - 4] : 0;
      int p = a + b - cc, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - cc);
      int pred = f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : f == 4 ? (pa <= pb && pa <= pc ? a : pb <= pc ? b : cc) : 0;
      row[i] = static_cast<std::uint8_t>(row[i] + pred);
    }
  }
  EXPECT_EQ(raw[13 + 1 + 8], 200);
  EXPECT_EQ(raw[13 + 1 + 11], 128);
  EXPECT_EQ(raw[1 + 2], 30);
}

}  // namespace
}  // namespace gen
