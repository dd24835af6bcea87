// Plain pixel access with clipping; the drawing code above it never checks bounds.
#include "gen/canvas.h"

namespace gen {

// A negative size becomes 0 and gives an empty canvas. The product is taken in size_t so that
// large sizes do not overflow int.
Canvas MakeCanvas(int width, int height, Rgba fill) {
  Canvas canvas;
  canvas.width = width > 0 ? width : 0;
  canvas.height = height > 0 ? height : 0;
  canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, fill);
  return canvas;
}

bool InCanvas(const Canvas& canvas, int x, int y) {
  return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

Rgba GetPixel(const Canvas& canvas, int x, int y) {
  if (!InCanvas(canvas, x, y)) return Transparent;
  return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
}

void SetPixel(Canvas& canvas, int x, int y, Rgba colour) {
  if (!InCanvas(canvas, x, y)) return;
  canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] = colour;
}

static std::uint8_t Mix(int under, int over, int alpha) {
  // Adding 127 rounds to the nearest value instead of down: 101 over 100 at alpha 128 is 25628 /
  // 255, about 100.5, and comes out as 101.
  return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

void BlendPixel(Canvas& canvas, int x, int y, Rgba colour) {
  if (!InCanvas(canvas, x, y) || colour.a == 0) return;
  if (colour.a == 255) {
    SetPixel(canvas, x, y, colour);
    return;
  }
  Rgba under = GetPixel(canvas, x, y);
  // Alpha 128 over 128 gives 128 + 63 = 191; the sum cannot pass 255, because the pixel below adds
  // at most 255 - colour.a.
  int outA = colour.a + under.a * (255 - colour.a) / 255;
  // Over a transparent pixel the colour keeps its own value; over a solid one it mixes.
  Rgba result{Mix(under.r, colour.r, under.a ? colour.a : 255), Mix(under.g, colour.g, under.a ? colour.a : 255),
              Mix(under.b, colour.b, under.a ? colour.a : 255), static_cast<std::uint8_t>(outA)};
  SetPixel(canvas, x, y, result);
}

// Pixels are blended, not overwritten, so half-transparent ones mix with dst. x and y may be
// negative; what falls outside is clipped.
void Blit(Canvas& dst, const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      Rgba p = GetPixel(src, sx, sy);
      if (p.a != 0) BlendPixel(dst, x + sx, y + sy, p);
    }
}

// The result keeps the full w by h even where the rectangle leaves src; those pixels are
// Transparent.
Canvas Crop(const Canvas& src, int x, int y, int w, int h) {
  Canvas out = MakeCanvas(w, h);
  for (int cy = 0; cy < out.height; ++cy)
    for (int cx = 0; cx < out.width; ++cx) SetPixel(out, cx, cy, GetPixel(src, x + cx, y + cy));
  return out;
}

// In a picture 4 wide, column 0 lands in column 3 and column 1 in column 2.
Canvas MirrorX(const Canvas& src) {
  Canvas out = MakeCanvas(src.width, src.height);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) SetPixel(out, src.width - 1 - x, y, GetPixel(src, x, y));
  return out;
}

}  // namespace gen
