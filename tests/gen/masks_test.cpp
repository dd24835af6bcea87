// Masks are derived from the same shapes as the sprite: read back by the game's
// rule, every cell's mask gives exactly the box of the parts tagged with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gen/masks.h"
#include "gen/picture_recipe.h"
#include "gen/picture_render.h"
#include "mask_reading.h"

namespace gen {
namespace {

using nlohmann::json;

// Draws small recipes, reads their masks back with testing::ReadMask and compares the rectangles
// with boxes worked out by hand. Rectangles are relative to their cell, with right and bottom
// exclusive. DrawnBounds measures the sprite itself, so a mask can be held against the drawing
// too. Three tests share WalkerRecipe, and the last one feeds in faulty recipes and looks at the
// messages. FileNamed returns a reference into the vector, which must stay alive while the canvas
// is used; an unknown name records a failure and gives an empty canvas, so the test runs on.
const Canvas& FileNamed(const std::vector<PictureFile>& files, const std::string& name) {
  for (const PictureFile& f : files)
    if (f.file == name) return f.canvas;
  ADD_FAILURE() << "no file " << name;
  static Canvas none;
  return none;
}

// The pixels of cell `index` that the sprite layer drew (anything not transparent).
Rect DrawnBounds(const Canvas& sheet, int index, int columns, int w, int h) {
  Rect found;
  // Cells run left to right, then down: with 2 columns of 40 pixels, cell 1 starts at (40, 0). The
  // box found below is measured from that corner, so it compares directly with what ReadMask
  // gives.
  int left = index % columns * w, top = index / columns * h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (GetPixel(sheet, left + x, top + y).a) found = RectUnion(found, Rect{x, y, x + 1, y + 1});
  return found;
}

TEST(MaskNames, FollowTheGamesSuffixRule) {
  struct Case {
    const char* picture;
    const char* suffix;
    const char* expected;
  } cases[] = {{"graphic/chara/run.png", "_atari", "graphic/chara/run_atari.png"},
               {"graphic/a.b/run", "_weak", "graphic/a.b/run_weak"},
               {"fx/burst.bmp", "_atack", "fx/burst_atack.bmp"},
               {"obj/lift.v2.png", "_syogai", "obj/lift.v2_syogai.png"}};
  // Only a dot after the last slash starts an extension. In "graphic/a.b/run" the dot belongs to
  // the folder, so the suffix goes at the very end; "lift.v2.png" is split at its last dot.
  for (const Case& c : cases) EXPECT_EQ(MaskFileName(c.picture, c.suffix), c.expected);
}

// A two-frame walker: body, head and a sword that only the second frame swings.
const char* WalkerRecipe = R"({
  "file": "graphic/chara/walker.png", "cell": [40, 48], "columns": 2, "outline": "#101010",
  "ramps": {"skin": ["#603020", "#a06040", "#e0a080"]},
  "masks": ["hit", "weak", "attack"],
  "body": {"file": "graphic/chara/walker/syogai.bmp", "size": [48, 56], "from": "hit"},
  "parts": [
    {"shape": "rect", "x": 12, "y": 16, "w": 14, "h": 30, "ramp": "skin", "boxes": ["hit", "weak"]},
    {"shape": "ellipse", "x": 11, "y": 4, "w": 16, "h": 14, "ramp": "skin", "boxes": ["hit"]}
  ],
  "cells": [
    {},
    {"parts": [{"shape": "polygon", "points": [[26, 20], [44, 26], [26, 30]], "ramp": "#c0c0e0", "boxes": ["attack"]}]}
  ]
})";

TEST(RecipeMasks, ReadBackAsTheBoxesOfTheTaggedParts) {
  PictureRecipe recipe = ParsePictureRecipe(json::parse(WalkerRecipe), {});
  std::vector<PictureFile> files = RenderPicture(recipe);
  // The sprite sheet, one sheet for each of the three masks, and the body picture.
  ASSERT_EQ(files.size(), 5u);
  auto hit = testing::ReadMask(FileNamed(files, "graphic/chara/walker_atari.png"), 2, 2, 1);
  auto weak = testing::ReadMask(FileNamed(files, "graphic/chara/walker_weak.png"), 2, 2, 1);
  auto attack = testing::ReadMask(FileNamed(files, "graphic/chara/walker_atack.png"), 2, 2, 1);
  for (int i = 0; i < 2; ++i) {
    // The box {12, 16, 26, 46} joined with the ellipse {11, 4, 27, 18}. Both parts stand outside
    // "cells", so they are in both frames; the second frame's sword is tagged "attack" alone and
    // must not widen this box.
    EXPECT_EQ(hit[i], (Rect{11, 4, 27, 46})) << i;
    // Only the body rectangle carries "weak", so the head leaves this box alone.
    EXPECT_EQ(weak[i], (Rect{12, 16, 26, 46})) << i;
  }
  EXPECT_TRUE(RectEmpty(attack[0]));
  // The sword touches the cell's right edge: its box stops one pixel short so the game reads it exactly.
  EXPECT_EQ(attack[1], (Rect{26, 20, 39, 30}));
  // The rendered cell must report the shortened box as well. The sword's tip at x 44 is cut at the
  // cell's width of 40, and a row that is inside up to the edge reads as ending at its last
  // position, 39; a stored 40 would disagree with what is read back.
  EXPECT_EQ(attack[1], RenderCell(recipe, recipe.cells[1], Language::Japanese).boxes.at("attack"));
}

TEST(RecipeMasks, MatchTheDrawnSpriteInsideItsOutline) {
  PictureRecipe recipe = ParsePictureRecipe(json::parse(WalkerRecipe), {});
  std::vector<PictureFile> files = RenderPicture(recipe);
  const Canvas& sheet = FileNamed(files, "graphic/chara/walker.png");
  auto hit = testing::ReadMask(FileNamed(files, "graphic/chara/walker_atari.png"), 2, 2, 1);
  // Frame 0, because the sword of frame 1 is drawn but has no "hit" tag. The outlined figure fills
  // {10, 3, 28, 47}, clear of the 40 x 48 cell's edges, so no side of the outline is cut off.
  Rect drawn = DrawnBounds(sheet, 0, 2, 40, 48);
  // The outline adds exactly one pixel around the shapes the hit box was measured from.
  EXPECT_EQ(drawn, (Rect{hit[0].left - 1, hit[0].top - 1, hit[0].right + 1, hit[0].bottom + 1}));
}

TEST(RecipeMasks, BodyMaskSitsWhereTheGameDrawsTheFirstFrame) {
  PictureRecipe recipe = ParsePictureRecipe(json::parse(WalkerRecipe), {});
  std::vector<PictureFile> files = RenderPicture(recipe);
  const Canvas& body = FileNamed(files, "graphic/chara/walker/syogai.bmp");
  // The body picture takes its own "size", not the cell's. It is one cell holding the first
  // frame's hit box moved into place: {11, 4, 27, 46} shifted by (4, 8) is {15, 12, 31, 54}.
  ASSERT_EQ(body.width, 48);
  ASSERT_EQ(body.height, 56);
  // Frame offset: ((48 - 40) / 2, 56 - 48) = (4, 8).
  EXPECT_EQ(testing::ReadMask(body, 1, 1, 1)[0], (Rect{15, 12, 31, 54}));
}

TEST(RecipeMasks, ExplicitBoxesInsetsAndMirroredGroups) {
  json source = json::parse(R"({
    "file": "fx.png", "cell": [32, 32], "columns": 3, "masks": ["hit", "obstacle"], "inset": {"hit": 2},
    "groups": {"fin": [{"shape": "rect", "x": 0, "y": 4, "w": 6, "h": 10, "ramp": "#808080", "boxes": ["hit"]}]},
    "cells": [
      {"parts": [{"shape": "rect", "x": 4, "y": 4, "w": 20, "h": 20, "ramp": "#808080", "boxes": ["hit"]}]},
      {"parts": [{"shape": "use", "use": "fin", "x": 10, "y": 2, "w": 16, "h": 16, "mirror": true}],
       "boxes": {"obstacle": [0, 0, 8, 8]}},
      {}
    ]})");
  std::vector<PictureFile> files = RenderPicture(ParsePictureRecipe(source, {}));
  auto hit = testing::ReadMask(FileNamed(files, "fx_atari.png"), 3, 3, 1);
  auto obstacle = testing::ReadMask(FileNamed(files, "fx_syogai.png"), 3, 3, 1);
  // The rectangle covers {4, 4, 24, 24}, and the inset takes 2 from each side.
  EXPECT_EQ(hit[0], (Rect{6, 6, 22, 22}));
  // Mirroring leaves the heights alone: the fin runs from y 2 + 4 = 6 to 16, and from 8 to 14
  // after the inset.
  EXPECT_EQ(hit[1], (Rect{22, 8, 24, 14}));  // mirrored fin at x 10 + 16 - 6 = 20, then inset by 2
  // A cell with no tagged part still has its place in the mask, left blank, so the cells after it
  // would keep their numbers.
  EXPECT_TRUE(RectEmpty(hit[2]));
  // A box given outright needs no drawn part. The inset is listed for "hit" only, so this one
  // keeps its full size.
  EXPECT_EQ(obstacle[1], (Rect{0, 0, 8, 8}));
  EXPECT_TRUE(RectEmpty(obstacle[0]));
}

// A union's members sit relative to its (x, y); the union is one part, so its box
// is the bounds of everything its members cover.
TEST(RecipeMasks, AUnionGivesTheBoxOfAllItsMembers) {
  PictureRecipe recipe = ParsePictureRecipe(json::parse(R"({
    "file": "u.png", "cell": [32, 32], "masks": ["hit"],
    "parts": [{"shape": "union", "x": 4, "y": 2, "ramp": "#c08060", "boxes": ["hit"], "parts": [
      {"shape": "ellipse", "x": 0, "y": 0, "w": 12, "h": 10},
      {"shape": "polygon", "points": [[2, 6], [6, 16], [10, 6]]}]}]})"), {});
  RenderedCell cell = RenderCell(recipe, recipe.cells[0], Language::Japanese);
  // The ellipse gives {4, 2, 16, 12} and the triangle reaches down to y 18, but its tip is too
  // narrow to cover a pixel in row 17, so the box ends at 17. Boxes come from covered pixels, not
  // from corner points.
  EXPECT_EQ(cell.boxes.at("hit"), (Rect{4, 2, 16, 17}));
  // This recipe has no outline, so the drawing and the box agree exactly, without the extra pixel
  // around the walker.
  EXPECT_EQ(DrawnBounds(cell.canvas, 0, 1, 32, 32), (Rect{4, 2, 16, 17}));
}

TEST(RecipeErrors, NameTheFileAndTheProblem) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"file": "a.bmp", "size": [8, 8], "parts": [{"shape": "star"}]})", "a.bmp: part 0: unknown shape"},
      {R"({"file": "a.bmp", "size": [8, 8], "parts": [{"ramp": "nosuch"}]})", "unknown ramp \"nosuch\""},
      {R"({"file": "../escape.bmp", "size": [8, 8]})", "must not contain"},
      {R"({"file": "/etc/x.bmp", "size": [8, 8]})", "relative path"},
      {R"({"file": "a.bmp", "size": [0, 8]})", "cell size"},
      {R"({"file": "a.bmp", "size": [8, 8], "masks": ["body"]})", "unknown mask kind"},
      {R"({"file": "a.bmp", "size": [8, 8], "parts": [{"ramp": "#12345"}]})", "not a colour"},
      {R"({"file": "a.bmp", "size": [8, 8], "parts": [{"shape": "union"}]})", "a union needs \"parts\""},
      {R"({"file": "a.bmp", "size": [8, 8], "parts": [{"shape": "union", "parts": [{"shape": "text", "text": "A"}]}]})",
       "a union joins only"},
  };
  for (const Case& c : cases) {
    try {
      // The palette is empty, so a ramp known only by name cannot be found. These mistakes have to
      // come out of parsing alone, as nothing is drawn here.
      ParsePictureRecipe(json::parse(c.json), {});
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  json unknownGroup = json::parse(R"({"file": "a.bmp", "size": [8, 8], "parts": [{"shape": "use", "use": "x"}]})");
  // Parsing and drawing are both inside the check, so it does not matter which of them notices the
  // missing group; only the exception's type is tested.
  EXPECT_THROW(RenderPicture(ParsePictureRecipe(unknownGroup, {})), std::runtime_error);
}

}  // namespace
}  // namespace gen
