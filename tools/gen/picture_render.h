// Turning a picture recipe into the files the game loads: the picture (a sheet of
// cells), one mask sheet per requested box kind and, when asked, the actor's body
// mask. The boxes are measured from the very shapes that were drawn.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "gen/canvas.h"
#include "gen/picture_recipe.h"

namespace gen {

struct PictureFile {
  std::string file;
  Canvas canvas;
};

using CellBoxes = std::map<std::string, Rect>;  // box kind -> rectangle in cell pixels

struct RenderedCell {
  Canvas canvas;
  CellBoxes boxes;  // measured, overridden by the recipe's explicit boxes, inset, fitted to the cell
};

RenderedCell RenderCell(const PictureRecipe& recipe, const CellRecipe& cell, Language language);
// The files of one language, named for it.
std::vector<PictureFile> RenderPictureIn(const PictureRecipe& recipe, Language language);
// Every file the recipe makes: the shared ones, and the English ones when its words differ by language.
std::vector<PictureFile> RenderPicture(const PictureRecipe& recipe);

}  // namespace gen
