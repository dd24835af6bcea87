// Mask naming and mask sheets.
#include "gen/masks.h"

#include "gen/shading.h"
#include "gen/sheets.h"

namespace gen {

std::string MaskFileName(const std::string& picture, const std::string& suffix) {
  std::size_t slash = picture.rfind('/');
  std::size_t dot = picture.rfind('.');
  // A dot before the last slash belongs to a folder, not to an extension: "a.b/run" with "_atari"
  // becomes "a.b/run_atari".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return picture + suffix;
  return picture.substr(0, dot) + suffix + picture.substr(dot);
}

Rgba MaskColour(const std::string& kind) {
  if (kind == "weak") return Rgba{0, 96, 255, 255};
  if (kind == "attack") return Rgba{0, 255, 0, 255};
  if (kind == "obstacle") return Rgba{255, 255, 255, 255};
  // Red is for "hit" and for any kind not named above.
  return Rgba{255, 0, 0, 255};
}

Rect FitBoxToCell(const Rect& box, int cellWidth, int cellHeight) {
  // Right and bottom are exclusive, so in a cell 32 wide the right edge is at most 31 and column
  // 30 is the last one filled.
  return RectIntersection(box, Rect{0, 0, cellWidth - 1, cellHeight - 1});
}

Canvas MaskSheet(const std::vector<Rect>& boxes, int columns, int cellWidth, int cellHeight, Rgba colour) {
  int cols = columns > 0 ? columns : 1;
  // Rounds up: 5 boxes in 4 columns need (5 + 3) / 4 = 2 rows.
  int rows = (static_cast<int>(boxes.size()) + cols - 1) / cols;
  Canvas sheet = MakeCanvas(cellWidth * cols, cellHeight * rows, Rgba{0, 0, 0, 255});
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Rect cell = CellRect(static_cast<int>(i), cols, cellWidth, cellHeight);
    Rect box = FitBoxToCell(boxes[i], cellWidth, cellHeight);
    // An empty box still uses up its cell, which stays black, so later boxes keep their places.
    if (RectEmpty(box)) continue;
    Paint paint{Ramp{colour}, ShadeStyle::Flat};
    FillShape(sheet, BoxShape(cell.left + box.left, cell.top + box.top, box.right - box.left, box.bottom - box.top),
              paint);
  }
  return sheet;
}

}  // namespace gen
