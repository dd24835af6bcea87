// Drawing recipe parts onto a cell: the back layer first, the sprite layer on top
// with its automatic outline, and every tagged part's covered pixels gathered into
// the cell's boxes as it is drawn.
#include "gen/picture_render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gen/font_lettering.h"
#include "gen/masks.h"
#include "gen/pixel_font.h"
#include "gen/random.h"
#include "gen/sheets.h"

namespace gen {

namespace {

// What one cell's drawing passes along through groups and repeats. The boxes are a reference, so
// every part adds to the same set whichever canvas it is drawn on; only a mirrored group swaps in
// a set of its own.
struct DrawContext {
  const PictureRecipe& recipe;
  CellBoxes& boxes;
  Language language;
  // Groups entered so far. Zero means a part listed directly in the cell or in the shared parts,
  // the only place where the back flag sorts parts into layers.
  int depth = 0;
};

void AddBox(CellBoxes& boxes, const std::string& kind, const Rect& r) { boxes[kind] = RectUnion(boxes[kind], r); }

Rect Offset(const Rect& r, int dx, int dy) {
  if (RectEmpty(r)) return r;
  return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

std::vector<Point> OffsetPoints(std::vector<Point> points, int dx, int dy) {
  for (Point& p : points) p.x += dx, p.y += dy;
  return points;
}

// A silhouette along the bottom of (x, y, w, h) whose top wanders up and down.
Shape RidgeShape(const PartRecipe& p, int dx, int dy) {
  // Heights count downwards from the top of the box and start halfway. With roughness 2 each step
  // draws 0 to 4 and subtracts 2, so it moves by -2 to 2. The stride must be above zero or the
  // loop would not advance.
  Random random = MakeRandom(static_cast<std::uint32_t>(p.seed));
  std::vector<Point> points{{p.x + dx, p.y + dy + p.h}};
  int height = p.h / 2;
  for (int x = 0; x <= p.w; x += p.stride) {
    height += RandomBelow(random, 2 * p.roughness + 1) - p.roughness;
    // Stopping at h - 1 leaves at least one row of ground under the lowest dip.
    height = std::clamp(height, 0, p.h - 1);
    points.push_back(Point{p.x + dx + x, p.y + dy + height});
  }
  // The width need not be a multiple of the stride: at width 20 and stride 8 the steps fall at 0,
  // 8 and 16, and the last height is carried on to 20.
  points.push_back(Point{p.x + dx + p.w, p.y + dy + height});
  points.push_back(Point{p.x + dx + p.w, p.y + dy + p.h});
  return PolygonShape(std::move(points));
}

// The seed fixes the dots through the order of the draws: across, down, then shade. Reordering
// them changes every scattered picture. The result is the whole area, not the pixels the dots
// happened to cover.
Rect DrawScatter(Canvas& target, const PartRecipe& p, int dx, int dy) {
  Random random = MakeRandom(static_cast<std::uint32_t>(p.seed));
  int shades = static_cast<int>(p.paint.ramp.size());
  for (int i = 0; i < p.count; ++i) {
    // A dot stays inside the area: width 10 and dot 3 give offsets 0 to 7, the last covering 7 to
    // 9. A dot larger than the area starts at its left edge.
    int x = p.x + dx + RandomBelow(random, std::max(1, p.w - p.dot + 1));
    int y = p.y + dy + RandomBelow(random, std::max(1, p.h - p.dot + 1));
    Paint paint = p.paint;
    paint.style = ShadeStyle::Flat;
    paint.level = RandomBelow(random, shades);
    FillShape(target, BoxShape(x, y, p.dot, p.dot), paint);
  }
  return RectFromSize(p.x + dx, p.y + dy, p.w, p.h);
}

// Words in the pixel alphabet stand with their top at y. Words from the font are
// centred on the same line, so one position serves both.
Shape TextShape(const PartRecipe& p, int dx, int dy, Language language) {
  const Wording& wording = WordingIn(p.text, language);
  const int scale = std::max(1, wording.scale);
  std::shared_ptr<const Canvas> stencil;
  int top = p.y;
  if (NeedsFont(wording.words)) {
    FontText lettering = FontStencil(wording.words, FontSizeFor(scale));
    stencil = lettering.stencil;
    // The odd pixel goes upwards when the font's line is the taller: its letters sit low in the em box.
    int spare = GlyphHeight * scale - lettering.lineHeight;
    // Floor matters for negative halves: at scale 2 the glyphs are 14 high, so a font line of 17
    // leaves -3 and moves up 2, where integer division would give 1. Taking off lineTop puts the
    // line itself, not the stencil's top edge, at that height.
    top = p.y + static_cast<int>(std::floor(spare / 2.0)) - lettering.lineTop;
  } else {
    stencil = TextStencil(wording.words, scale, p.text.spacing.value_or(wording.scale));
  }
  int left = p.align < 0 ? p.x : p.align == 0 ? p.x - stencil->width / 2 : p.x - stencil->width;
  return StencilShape(stencil, left + dx, top + dy);
}

Shape ShapeOf(const PartRecipe& p, int dx, int dy, Language language) {
  switch (p.kind) {
    case PartKind::Ellipse:
      return EllipseShape(p.x + dx, p.y + dy, p.w, p.h);
    case PartKind::Polygon:
      return PolygonShape(OffsetPoints(p.points, dx, dy));
    case PartKind::Line:
      if (p.points.size() != 2) throw std::runtime_error("a line needs two points");
      return LineShape(OffsetPoints(p.points, dx, dy)[0], OffsetPoints(p.points, dx, dy)[1], p.thickness);
    case PartKind::Text:
      return TextShape(p, dx, dy, language);
    case PartKind::Ridge:
      return RidgeShape(p, dx, dy);
    // Members are placed relative to the union's own corner, and nested unions add up their
    // corners. Kinds without a case here, such as Scatter, join as plain boxes.
    case PartKind::Union: {
      std::vector<Shape> members;
      for (const PartRecipe& m : p.members) members.push_back(ShapeOf(m, p.x + dx, p.y + dy, language));
      return UnionShape(std::move(members));
    }
    default:
      return BoxShape(p.x + dx, p.y + dy, p.w, p.h);
  }
}

Rect DrawParts(Canvas& target, const std::vector<PartRecipe>& parts, int dx, int dy, DrawContext& ctx, bool back);

Rect DrawGroup(Canvas& target, const PartRecipe& p, int dx, int dy, DrawContext& ctx) {
  auto it = ctx.recipe.groups.find(p.use);
  if (it == ctx.recipe.groups.end()) throw std::runtime_error("unknown group \"" + p.use + "\"");
  // A group that uses itself, directly or through others, ends here instead of recursing without
  // limit.
  if (ctx.depth > 16) throw std::runtime_error("groups nest too deep at \"" + p.use + "\"");
  if (!p.mirror) {
    ++ctx.depth;
    // Parts inside the group tag the cell's boxes directly through the shared context. The
    // returned bounds let the Use part's own tags cover the whole group.
    Rect drawn = DrawParts(target, it->second, p.x + dx, p.y + dy, ctx, false);
    --ctx.depth;
    return drawn;
  }
  // Mirrored: draw the group into its own frame, flip frame and boxes, then place it.
  Canvas frame = MakeCanvas(p.w, p.h);
  // Kept apart because the cell's boxes already hold parts that must not be flipped with this
  // group.
  CellBoxes inner;
  DrawContext innerCtx{ctx.recipe, inner, ctx.language, ctx.depth + 1};
  Rect drawn = DrawParts(frame, it->second, 0, 0, innerCtx, false);
  Blit(target, MirrorX(frame), p.x + dx, p.y + dy);
  auto flip = [&](const Rect& r) {
    // In a frame 16 wide, a box from 2 to 6 becomes 10 to 14. Left and right trade places so that
    // left stays the smaller.
    return RectEmpty(r) ? r : Offset(Rect{p.w - r.right, r.top, p.w - r.left, r.bottom}, p.x + dx, p.y + dy);
  };
  for (const auto& [kind, r] : inner) AddBox(ctx.boxes, kind, flip(r));
  return flip(drawn);
}

Rect DrawOnePart(Canvas& target, const PartRecipe& p, int dx, int dy, DrawContext& ctx) {
  switch (p.kind) {
    case PartKind::Use:
      return DrawGroup(target, p, dx, dy, ctx);
    case PartKind::Scatter:
      return DrawScatter(target, p, dx, dy);
    case PartKind::Dither: {
      Rect area = RectFromSize(p.x + dx, p.y + dy, p.w, p.h);
      // Takes the middle shade, or the lower of the two middle ones: index 2 of five, index 1 of
      // four.
      DitherRect(target, area, RampShade(p.paint.ramp, (static_cast<int>(p.paint.ramp.size()) - 1) / 2), p.second,
                 p.level);
      return area;
    }
    default: {
      Shape shape = ShapeOf(p, dx, dy, ctx.language);
      FillShape(target, shape, p.paint);
      return CoveredBounds(shape);
    }
  }
}

// Copies share one rectangle, gaps included: three boxes 4 wide at steps of 10 give a box 24 wide.
// A count below one still draws once.
Rect DrawPartRepeated(Canvas& target, const PartRecipe& p, int dx, int dy, DrawContext& ctx) {
  Rect drawn;
  for (int i = 0; i < std::max(1, p.repeatCount); ++i)
    drawn = RectUnion(drawn, DrawOnePart(target, p, dx + i * p.repeatDx, dy + i * p.repeatDy, ctx));
  return drawn;
}

Rect DrawParts(Canvas& target, const std::vector<PartRecipe>& parts, int dx, int dy, DrawContext& ctx, bool back) {
  Rect all;
  for (const PartRecipe& p : parts) {
    // Inside a group the flag is ignored, so the whole group lands on the layer chosen by the Use
    // part that called it.
    if (p.back != back && ctx.depth == 0) continue;
    Rect drawn;
    if (p.outline) {
      // A canvas of its own keeps the outline around this part and its repeats, apart from what is
      // already on the target. The bounds were taken before outlining, so the boxes leave the
      // outline out.
      Canvas layer = MakeCanvas(target.width, target.height);
      drawn = DrawPartRepeated(layer, p, dx, dy, ctx);
      AddOutline(layer, *p.outline);
      Blit(target, layer, 0, 0);
    } else {
      drawn = DrawPartRepeated(target, p, dx, dy, ctx);
    }
    for (const std::string& kind : p.boxes) AddBox(ctx.boxes, kind, drawn);
    all = RectUnion(all, drawn);
  }
  return all;
}

Rect Inset(const Rect& r, int by) {
  if (RectEmpty(r)) return r;
  Rect inner{r.left + by, r.top + by, r.right - by, r.bottom - by};
  // A box 10 wide inset by 3 keeps 4; inset by 5 nothing is left, and it becomes the plain empty
  // rectangle.
  return RectEmpty(inner) ? Rect{} : inner;
}

}  // namespace

RenderedCell RenderCell(const PictureRecipe& recipe, const CellRecipe& cell, Language language) {
  RenderedCell out;
  out.canvas = MakeCanvas(recipe.cellWidth, recipe.cellHeight, recipe.background.value_or(Transparent));
  Canvas sprite = MakeCanvas(recipe.cellWidth, recipe.cellHeight);
  DrawContext ctx{recipe, out.boxes, language};
  // The back pass draws straight onto the background. Sprite parts wait on a transparent canvas,
  // so the automatic outline follows them alone.
  for (bool back : {true, false}) {
    Canvas& target = back ? out.canvas : sprite;
    DrawParts(target, recipe.shared, 0, 0, ctx, back);
    DrawParts(target, cell.parts, 0, 0, ctx, back);
  }
  if (recipe.outline) AddOutline(sprite, *recipe.outline);
  Blit(out.canvas, sprite, 0, 0);
  // An explicit box replaces the measured one rather than joining it, and comes before the loop
  // below, so it is inset and fitted too.
  for (const auto& [kind, r] : cell.boxes) out.boxes[kind] = r;
  for (auto& [kind, r] : out.boxes) {
    auto inset = recipe.inset.find(kind);
    if (inset != recipe.inset.end()) r = Inset(r, inset->second);
    r = FitBoxToCell(r, recipe.cellWidth, recipe.cellHeight);
  }
  return out;
}

static PictureFile BodyMask(const PictureRecipe& recipe, const CellBoxes& firstCell) {
  const BodyMaskRecipe& body = *recipe.body;
  // Frames are drawn centred across the base box and standing on its bottom edge.
  int dx = (body.width - recipe.cellWidth) / 2;
  // A cell 48 by 48 over a base box 32 by 40 gives -8 both ways, moving the box from cell pixels
  // to base box pixels.
  int dy = body.height - recipe.cellHeight;
  auto it = firstCell.find(body.from);
  Rect box = it == firstCell.end() ? Rect{} : Offset(it->second, dx, dy);
  return PictureFile{body.file, MaskSheet({box}, 1, body.width, body.height, MaskColour("body"))};
}

std::vector<PictureFile> RenderPictureIn(const PictureRecipe& recipe, Language language) {
  std::vector<Canvas> canvases;
  std::vector<CellBoxes> boxes;
  for (const CellRecipe& cell : recipe.cells) {
    RenderedCell rendered = RenderCell(recipe, cell, language);
    canvases.push_back(std::move(rendered.canvas));
    boxes.push_back(std::move(rendered.boxes));
  }
  std::vector<PictureFile> files;
  files.push_back(PictureFile{recipe.file, AssembleSheet(canvases, recipe.columns)});
  for (const std::string& kind : recipe.masks) {
    std::vector<Rect> rects;
    // A cell without this kind still gives an empty rectangle, so the mask's cells line up with
    // the picture's.
    for (const CellBoxes& b : boxes) rects.push_back(b.contains(kind) ? b.at(kind) : Rect{});
    files.push_back(PictureFile{MaskFileName(recipe.file, MaskSuffixes().at(kind)),
                                MaskSheet(rects, recipe.columns, recipe.cellWidth, recipe.cellHeight,
                                          MaskColour(kind))});
  }
  // The body is measured from the first cell, so a recipe with a body needs at least one.
  if (recipe.body) files.push_back(BodyMask(recipe, boxes.front()));
  // Languages are added last, once mask names have been built from the recipe's plain file name.
  for (PictureFile& f : files) f.file = LanguageFileName(f.file, language);
  return files;
}

std::vector<PictureFile> RenderPicture(const PictureRecipe& recipe) {
  std::vector<PictureFile> files = RenderPictureIn(recipe, Language::Japanese);
  if (!HasLanguageWords(recipe)) return files;
  // The masks are made again as well, since other words can cover other pixels and change the
  // measured boxes.
  for (PictureFile& f : RenderPictureIn(recipe, Language::English)) files.push_back(std::move(f));
  return files;
}

}  // namespace gen
