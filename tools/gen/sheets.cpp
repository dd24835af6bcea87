// Sheet assembly and tile repetition.
#include "gen/sheets.h"

namespace gen {

// Lays equal-sized pictures out in a grid and repeats one picture over an area. AssembleSheet
// takes each place from CellRect, so a cell can be found again by the same index; both treat a
// column count below 1 as 1.
Rect CellRect(int index, int columns, int cellWidth, int cellHeight) {
  int cols = columns > 0 ? columns : 1;
  // Cell 5 of 4 columns at 16x16 is column 1, row 1: its corner is (16, 16).
  return RectFromSize(index % cols * cellWidth, index / cols * cellHeight, cellWidth, cellHeight);
}

Canvas AssembleSheet(const std::vector<Canvas>& cells, int columns) {
  if (cells.empty()) return Canvas{};
  int cols = columns > 0 ? columns : 1;
  // Rounds up, so 5 cells in 4 columns need 2 rows.
  int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  int w = cells[0].width, h = cells[0].height;
  Canvas sheet = MakeCanvas(w * cols, h * rows);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Rect at = CellRect(static_cast<int>(i), cols, w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) SetPixel(sheet, at.left + x, at.top + y, GetPixel(cells[i], x, y));
  }
  return sheet;
}

void TileFill(Canvas& dst, const Canvas& tile, const Rect& area) {
  if (tile.width <= 0 || tile.height <= 0) return;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      // Measured from the area's corner, the offsets are never negative, so % stays inside the
      // tile.
      Rgba p = GetPixel(tile, (x - area.left) % tile.width, (y - area.top) % tile.height);
      if (p.a != 0) BlendPixel(dst, x, y, p);
    }
}

}  // namespace gen
