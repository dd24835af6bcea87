// Mask pictures: for every cell of a sprite sheet, one filled rectangle on black,
// in the form the game reads back (the first inside pixel, then along its row and
// down its column). Boxes are kept one pixel short of the cell's right and bottom
// edges, the only places where reading back would not give the same rectangle.
#pragma once
#include <string>
#include <vector>

#include "gen/canvas.h"
#include "gen/shapes.h"

namespace gen {

// The mask file of a picture: the extension is taken off, the suffix appended and
// the extension put back ("a/run.png", "_atari" -> "a/run_atari.png").
std::string MaskFileName(const std::string& picture, const std::string& suffix);
// The colour each box kind is drawn in (any colour but black reads as inside).
Rgba MaskColour(const std::string& kind);
// The box clipped to the cell and kept off its last column and row.
Rect FitBoxToCell(const Rect& box, int cellWidth, int cellHeight);
Canvas MaskSheet(const std::vector<Rect>& boxes, int columns, int cellWidth, int cellHeight, Rgba colour);

}  // namespace gen
