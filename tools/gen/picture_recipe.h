// Picture recipes: a picture described as data. A recipe is a grid of equal cells
// (a single picture is a grid of one), each cell a list of parts (shapes with a
// position, a size and a colour ramp). Parts tagged with box kinds ("hit",
// "weak", "attack", "obstacle", "body") give the collision boxes, so the masks
// are measured from the same shapes that are drawn.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gen/palette.h"
#include "gen/shading.h"
#include "gen/shapes.h"
#include "gen/words.h"

namespace gen {

enum class PartKind { Rect, Ellipse, Polygon, Line, Text, Use, Scatter, Ridge, Dither, Union };

struct PartRecipe {
  PartKind kind = PartKind::Rect;
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<Point> points;  // Polygon corners, Line ends
  int thickness = 1;
  Paint paint;
  Words text;        // Text: its words and their size, in each language
  int align = 0;     // Text: -1 left edge at x, 0 centred on x, 1 right edge at x
  std::string use;   // Use: the group drawn at (x, y)
  bool mirror = false;  // Use: the group drawn mirrored inside its (x, y, w, h) frame
  int repeatCount = 1, repeatDx = 0, repeatDy = 0;
  int seed = 0, count = 0, dot = 1;  // Scatter and Ridge
  int roughness = 0, stride = 8;     // Ridge: largest step up or down, and pixels per step
  Rgba second;                       // Dither: the colour mixed in
  int level = 8;                     // Dither: 0..16 pixels of 16 take the second colour
  std::optional<Rgba> outline;       // outline just this part
  bool back = false;                 // drawn under the sprite layer, never outlined
  std::vector<std::string> boxes;    // box kinds this part belongs to
  std::vector<PartRecipe> members;   // Union: the shapes joined (their own paints are not used)
};

struct CellRecipe {
  std::vector<PartRecipe> parts;
  std::map<std::string, Rect> boxes;  // explicit boxes win over measured ones
};

struct BodyMaskRecipe {
  std::string file;
  int width = 0, height = 0;
  std::string from = "body";  // which box kind of cell 0 gives the body rectangle
};

struct PictureRecipe {
  std::string file;
  int cellWidth = 0, cellHeight = 0, columns = 1;
  std::optional<Rgba> background;
  std::optional<Rgba> outline;
  std::map<std::string, std::vector<PartRecipe>> groups;
  std::vector<PartRecipe> shared;  // drawn first in every cell
  std::vector<CellRecipe> cells;
  std::vector<std::string> masks;  // box kinds written as mask pictures
  std::map<std::string, int> inset;
  std::optional<BodyMaskRecipe> body;
};

// No picture, sheet or mask the generator makes is wider or higher than this.
inline constexpr int MaxPictureSide = 8192;

// The box kinds a recipe may name, and the mask suffix of each.
const std::map<std::string, std::string>& MaskSuffixes();
// Reads one recipe; `palette` supplies named ramps (a recipe's own "ramps" are
// added on top). Throws std::runtime_error naming what is wrong.
PictureRecipe ParsePictureRecipe(const nlohmann::json& source, const Palette& palette);
// True when some text part of the picture is given per language, so the picture
// is made once in each language.
bool HasLanguageWords(const PictureRecipe& recipe);
// Reads {"name": "#rrggbb" | ["#..", ...] | {"base": "#..", "shades": n}} into ramps.
Palette ParsePalette(const nlohmann::json& source, const Palette& base);
// A file name from a recipe: relative, forward slashes, no "." or ".." steps, so a
// recipe can never write outside the output folder. Throws when it is not.
std::string CheckedOutputName(const std::string& name);

}  // namespace gen
