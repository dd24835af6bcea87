// The game's way of reading a mask picture back into one rectangle per cell
// (first inside pixel in raster order, right edge along its row, bottom edge down
// its column), written out here so the tests check the generated masks against
// the reading rule itself rather than against the generator's own numbers.
#pragma once
#include <vector>

#include "gen/canvas.h"
#include "gen/shapes.h"

namespace gen::testing {

inline bool Inside(const Canvas& c, int x, int y) {
  Rgba p = GetPixel(c, x, y);
  return p.r != 0 || p.g != 0 || p.b != 0;
}

// The first outside pixel stepping from (x, y) by (dx, dy) inside a cell of size
// w x h, as a distance along the step; the last position when none is outside,
// and 0 when the start is already on the last one.
inline int EdgeFrom(const Canvas& c, int left, int top, int x, int y, int dx, int dy, int w, int h) {
  int last = dx ? w - 1 : h - 1, at = dx ? x : y;
  if (at >= last) return 0;
  for (int i = at + 1; i <= last; ++i)
    if (!Inside(c, left + (dx ? i : x), top + (dy ? i : y))) return i;
  return last;
}

inline Rect ReadCell(const Canvas& c, int left, int top, int w, int h) {
  for (int sy = 0; sy < h; ++sy)
    for (int sx = 0; sx < w; ++sx)
      if (Inside(c, left + sx, top + sy))
        return Rect{sx, sy, EdgeFrom(c, left, top, sx, sy, 1, 0, w, h), EdgeFrom(c, left, top, sx, sy, 0, 1, w, h)};
  return Rect{};
}

inline std::vector<Rect> ReadMask(const Canvas& c, int count, int columns, int rows) {
  std::vector<Rect> rects(static_cast<std::size_t>(count));
  int w = c.width / columns, h = c.height / rows, k = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns && k < count; ++col) rects[static_cast<std::size_t>(k++)] = ReadCell(c, col * w, row * h, w, h);
  return rects;
}

}  // namespace gen::testing
