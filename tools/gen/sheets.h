// Sprite sheets and tiling: the game cuts pictures into equal cells numbered left
// to right, top to bottom, so sheets are assembled in exactly that order.
#pragma once
#include <vector>

#include "gen/canvas.h"
#include "gen/shapes.h"

namespace gen {

// The rectangle of cell `index` in a grid of `columns` cells across.
Rect CellRect(int index, int columns, int cellWidth, int cellHeight);
// Cells are placed left to right, top to bottom; the sheet is columns wide and as
// many rows tall as needed. All cells take the size of the first one.
Canvas AssembleSheet(const std::vector<Canvas>& cells, int columns);
// Repeats `tile` over `area` of dst, with the tile's corner at the area's corner.
void TileFill(Canvas& dst, const Canvas& tile, const Rect& area);

}  // namespace gen
