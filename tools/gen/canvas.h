// An RGBA picture in memory: the surface every generator draws into before it is
// written out as BMP or PNG. Pixels outside the canvas are silently clipped, so
// recipes may let shapes hang over an edge.
#pragma once
#include <cstdint>
#include <vector>

namespace gen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

constexpr Rgba Transparent{0, 0, 0, 0};

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row from the top-left
};

Canvas MakeCanvas(int width, int height, Rgba fill = Transparent);
bool InCanvas(const Canvas& canvas, int x, int y);
Rgba GetPixel(const Canvas& canvas, int x, int y);  // Transparent outside
void SetPixel(Canvas& canvas, int x, int y, Rgba colour);
// Source-over blending of a colour with its own alpha; opaque colours simply replace.
void BlendPixel(Canvas& canvas, int x, int y, Rgba colour);
// Copies every non-transparent pixel of src with its top-left at (x, y).
void Blit(Canvas& dst, const Canvas& src, int x, int y);
// The rectangle (x, y, w, h) of src as a canvas of its own.
Canvas Crop(const Canvas& src, int x, int y, int w, int h);
Canvas MirrorX(const Canvas& src);

}  // namespace gen
