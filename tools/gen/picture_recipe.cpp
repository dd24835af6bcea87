// Reading picture recipes from JSON into plain records, with messages that say
// which key was wrong.
#include "gen/picture_recipe.h"

#include "gen/json_numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace gen {

using nlohmann::json;

// The box kinds a part may be tagged with and the mask kinds a picture may ask for share this
// table. "body" is accepted only as a box kind; its mask is described by the recipe's own "body"
// entry.
const std::map<std::string, std::string>& MaskSuffixes() {
  static const std::map<std::string, std::string> suffixes = {
      {"hit", "_atari"}, {"weak", "_weak"}, {"attack", "_atack"}, {"obstacle", "_syogai"}, {"body", ""}};
  return suffixes;
}

// Marked noreturn, so a function may end in a call to it without returning a value.
[[noreturn]] static void Fail(const std::string& what) { throw std::runtime_error(what); }

static Rgba ColourFrom(const json& value, const std::string& key) {
  if (!value.is_string()) Fail("\"" + key + "\" must be a colour \"#rrggbb\"");
  auto colour = ParseColour(value.get<std::string>());
  if (!colour) Fail("\"" + key + "\" is not a colour: " + value.get<std::string>());
  return *colour;
}

// Accepts four spellings: "#rrggbb" for a ramp of one colour, a name from the palette, a list of
// colours, or an object whose "base" is spread into "shades" steps (5 when not given).
static Ramp RampFrom(const json& value, const Palette& palette, const std::string& key) {
  if (value.is_string()) {
    std::string name = value.get<std::string>();
    if (!name.empty() && name[0] == '#') return Ramp{ColourFrom(value, key)};
    auto it = palette.find(name);
    if (it == palette.end()) Fail("unknown ramp \"" + name + "\" in \"" + key + "\"");
    return it->second;
  }
  if (value.is_array()) {
    Ramp ramp;
    // The list is kept in the order written, so the recipe must put the darkest colour first.
    for (const json& c : value) ramp.push_back(ColourFrom(c, key));
    return ramp;
  }
  if (value.is_object()) return MakeRamp(ColourFrom(value.at("base"), key + ".base"), WholeNumberAt(value, "shades", 5));
  Fail("\"" + key + "\" must name a ramp");
}

Palette ParsePalette(const json& source, const Palette& base) {
  Palette palette = base;
  if (!source.is_object()) Fail("\"ramps\" must be an object");
  // Each ramp is looked up in the palette built so far, so it may name one from `base` or one read
  // before it. The JSON library hands out keys in sorted order, not as written: "b" can refer to a
  // new "a", but a new "a" cannot see a new "b".
  for (const auto& [name, value] : source.items()) palette[name] = RampFrom(value, palette, "ramps." + name);
  return palette;
}

static int IntAt(const json& part, const char* key, int fallback) { return WholeNumberAt(part, key, fallback); }

static std::vector<Point> PointsFrom(const json& value) {
  std::vector<Point> points;
  for (const json& p : value) {
    if (!p.is_array() || p.size() != 2) Fail("a point must be [x, y]");
    points.push_back(Point{WholeNumber(p[0], "x"), WholeNumber(p[1], "y")});
  }
  return points;
}

static ShadeStyle StyleFrom(const std::string& name) {
  static const std::map<std::string, ShadeStyle> styles = {{"flat", ShadeStyle::Flat},
                                                           {"bevel", ShadeStyle::Bevel},
                                                           {"sphere", ShadeStyle::Sphere},
                                                           {"vertical", ShadeStyle::Vertical},
                                                           {"horizontal", ShadeStyle::Horizontal},
                                                           {"glow", ShadeStyle::Glow}};
  auto it = styles.find(name);
  if (it == styles.end()) Fail("unknown shade \"" + name + "\"");
  return it->second;
}

static PartKind KindFrom(const std::string& name) {
  static const std::map<std::string, PartKind> kinds = {
      {"rect", PartKind::Rect},       {"ellipse", PartKind::Ellipse}, {"polygon", PartKind::Polygon},
      {"line", PartKind::Line},       {"text", PartKind::Text},       {"use", PartKind::Use},
      {"scatter", PartKind::Scatter}, {"ridge", PartKind::Ridge},     {"dither", PartKind::Dither},
      {"union", PartKind::Union}};
  auto it = kinds.find(name);
  if (it == kinds.end()) Fail("unknown shape \"" + name + "\"");
  return it->second;
}

// Needs p.kind to be set already, because the default shade depends on the shape.
static void ReadPaint(const json& part, const Palette& palette, PartRecipe& p) {
  if (part.contains("ramp")) p.paint.ramp = RampFrom(part["ramp"], palette, "ramp");
  ShadeStyle fallback = p.kind == PartKind::Ellipse ? ShadeStyle::Sphere
                        : p.kind == PartKind::Text  ? ShadeStyle::Vertical
                                                    : ShadeStyle::Bevel;
  // With one colour or none there is nothing to shade between, so the default becomes flat; a
  // "shade" written in the recipe still wins.
  if (p.paint.ramp.size() <= 1) fallback = ShadeStyle::Flat;
  p.paint.style = part.contains("shade") ? StyleFrom(part["shade"].get<std::string>()) : fallback;
  p.paint.level = IntAt(part, "level", -1);
  p.paint.dither = part.value("dither", true);
  p.paint.reverse = part.value("reverse", false);
  p.paint.alpha = IntAt(part, "alpha", 255);
}

// Declared ahead because the reading is recursive: a list reads its parts, and a union part reads
// a list of its own.
static std::vector<PartRecipe> PartsFrom(const json& list, const Palette& palette);

// A union's members are plain shapes: what they cover is joined and painted once
// with the union's own ramp and shade.
static void ReadUnionMembers(const json& part, const Palette& palette, PartRecipe& p) {
  if (!part.contains("parts")) Fail("a union needs \"parts\"");
  p.members = PartsFrom(part["parts"], palette);
  // Checked after the members are read, so a mistake inside a member is reported first. Union is
  // not among the allowed kinds, so unions cannot be nested.
  for (const PartRecipe& m : p.members)
    if (m.kind != PartKind::Rect && m.kind != PartKind::Ellipse && m.kind != PartKind::Polygon &&
        m.kind != PartKind::Line && m.kind != PartKind::Ridge)
      Fail("a union joins only rect, ellipse, polygon, line and ridge shapes");
}

// Reads every key whatever the shape is, with a default for a missing one; which keys matter is
// not checked here, apart from the members of a union. Errors leave without a position, which
// PartsFrom adds.
static PartRecipe ParsePart(const json& part, const Palette& palette) {
  if (!part.is_object()) Fail("a part must be an object");
  PartRecipe p;
  p.kind = KindFrom(part.value("shape", "rect"));
  p.x = IntAt(part, "x", 0), p.y = IntAt(part, "y", 0), p.w = IntAt(part, "w", 0), p.h = IntAt(part, "h", 0);
  if (part.contains("points")) p.points = PointsFrom(part["points"]);
  p.thickness = IntAt(part, "thickness", 1);
  ReadPaint(part, palette, p);
  p.text = ReadWords(part);
  std::string align = part.value("align", "left");
  // Stored as a sign: -1 left, 0 centre, 1 right. Any other word counts as left.
  p.align = align == "center" ? 0 : align == "right" ? 1 : -1;
  p.use = part.value("use", "");
  p.mirror = part.value("mirror", false);
  if (part.contains("repeat")) {
    const json& r = part["repeat"];
    // A "repeat" without "count" means one copy, and one that is not an object falls back to the
    // same defaults.
    p.repeatCount = IntAt(r, "count", 1), p.repeatDx = IntAt(r, "dx", 0), p.repeatDy = IntAt(r, "dy", 0);
  }
  p.seed = IntAt(part, "seed", 0), p.count = IntAt(part, "count", 0), p.dot = IntAt(part, "dot", 1);
  // A stride of zero or less is raised to 1 rather than refused.
  p.roughness = IntAt(part, "roughness", 0), p.stride = std::max(1, IntAt(part, "stride", 8));
  if (part.contains("second")) p.second = ColourFrom(part["second"], "second");
  // The same "level" key was read into the paint by ReadPaint with -1 as its default; here a
  // missing one means 8, so the two fields differ unless the recipe gives a level.
  p.level = IntAt(part, "level", 8);
  if (part.contains("outline")) p.outline = ColourFrom(part["outline"], "outline");
  p.back = part.value("layer", "sprite") == "back";
  if (part.contains("boxes")) p.boxes = part["boxes"].get<std::vector<std::string>>();
  // A misspelled kind stops the run here, with its name in the message.
  for (const std::string& kind : p.boxes)
    if (!MaskSuffixes().contains(kind)) Fail("unknown box kind \"" + kind + "\"");
  if (p.kind == PartKind::Union) ReadUnionMembers(part, palette, p);
  return p;
}

static std::vector<PartRecipe> PartsFrom(const json& list, const Palette& palette) {
  std::vector<PartRecipe> parts;
  if (!list.is_array()) Fail("\"parts\" must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      parts.push_back(ParsePart(list[i], palette));
    } catch (const std::exception& e) {
      // Puts the position, counted from 0, in front of the message. Union members pass through
      // here twice, so a bad shape in the first member of the fourth part reads: part 3: part 0:
      // unknown shape "star".
      Fail("part " + std::to_string(i) + ": " + e.what());
    }
  }
  return parts;
}

// The four numbers are taken in the order left, top, right, bottom; the last two are edges, not a
// width and a height.
static Rect RectFrom(const json& value) {
  if (!value.is_array() || value.size() != 4) Fail("a box must be [left, top, right, bottom]");
  return Rect{WholeNumber(value[0], "left"), WholeNumber(value[1], "top"), WholeNumber(value[2], "right"),
              WholeNumber(value[3], "bottom")};
}

// Both keys are optional, and a cell without them stays empty but keeps its place in the sheet.
static CellRecipe ParseCell(const json& cell, const Palette& palette) {
  CellRecipe c;
  if (cell.contains("parts")) c.parts = PartsFrom(cell["parts"], palette);
  if (cell.contains("boxes"))
    for (const auto& [kind, rect] : cell["boxes"].items()) c.boxes[kind] = RectFrom(rect);
  return c;
}

static bool AnyLanguageWords(const std::vector<PartRecipe>& parts) {
  return std::any_of(parts.begin(), parts.end(), [](const PartRecipe& p) { return p.text.perLanguage; });
}

// Looks through the shared parts, the groups and the cells, and stops at the first words given per
// language. A group counts even when no part uses it. Members of unions are not searched; text
// shapes are refused there.
bool HasLanguageWords(const PictureRecipe& recipe) {
  if (AnyLanguageWords(recipe.shared)) return true;
  for (const auto& [name, parts] : recipe.groups)
    if (AnyLanguageWords(parts)) return true;
  return std::any_of(recipe.cells.begin(), recipe.cells.end(),
                     [](const CellRecipe& cell) { return AnyLanguageWords(cell.parts); });
}

// Returns the name unchanged or throws, so it can wrap a value where it is stored. Both the
// picture's file and the body mask's file go through it.
std::string CheckedOutputName(const std::string& name) {
  // Turns away absolute paths, backslashes and drive letters, which could lead out of the output
  // folder or mean different places on different systems.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    Fail("output name must be a relative path with forward slashes: \"" + name + "\"");
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    // Whole steps are compared, so "graphic/../x.png" is refused at its second step while a file
    // called "a..b.png" passes.
    std::string step = name.substr(start, end - start);
    if (step == "." || step == ".." || (step.empty() && end != name.size()))
      Fail("output name must not contain empty, \".\" or \"..\" steps: \"" + name + "\"");
    // After the last step this is one past the name's length, which ends the loop: "a/b" gives
    // steps at 0 and 2, then 4 stops it.
    start = end + 1;
  }
  return name;
}

static void ReadGrid(const json& source, PictureRecipe& r) {
  // "cell" wins when both keys are there; with neither, at() throws and the caller adds the file's
  // name.
  const json& size = source.contains("cell") ? source["cell"] : source.at("size");
  if (!size.is_array() || size.size() != 2) Fail("\"cell\" or \"size\" must be [width, height]");
  r.cellWidth = WholeNumber(size[0], "width"), r.cellHeight = WholeNumber(size[1], "height");
  if (r.cellWidth <= 0 || r.cellHeight <= 0 || r.cellWidth > MaxPictureSide || r.cellHeight > MaxPictureSide)
    Fail("cell size out of range");
  r.columns = IntAt(source, "columns", 1);
  // Must hold before the caller divides by the column count to get the rows.
  if (r.columns <= 0) Fail("\"columns\" must be at least 1");
}

PictureRecipe ParsePictureRecipe(const json& source, const Palette& basePalette) {
  PictureRecipe r;
  if (!source.is_object() || !source.contains("file")) Fail("a picture recipe needs \"file\"");
  // Read before the try block so that every later message can begin with the file's name.
  r.file = CheckedOutputName(source["file"].get<std::string>());
  try {
    // The picture's own ramps are laid over a copy of the shared ones, so they apply to this
    // picture only. This has to come before any parts are read, because parts copy their ramp out
    // of the palette as they are parsed.
    Palette palette = source.contains("ramps") ? ParsePalette(source["ramps"], basePalette) : basePalette;
    ReadGrid(source, r);
    if (source.contains("background")) r.background = ColourFrom(source["background"], "background");
    if (source.contains("outline")) r.outline = ColourFrom(source["outline"], "outline");
    if (source.contains("groups"))
      for (const auto& [name, parts] : source["groups"].items()) r.groups[name] = PartsFrom(parts, palette);
    if (source.contains("parts")) r.shared = PartsFrom(source["parts"], palette);
    if (source.contains("cells"))
      for (const json& cell : source["cells"]) r.cells.push_back(ParseCell(cell, palette));
    // A recipe without cells still makes one, so a picture made of shared parts alone has a sheet
    // of one cell.
    if (r.cells.empty()) r.cells.push_back(CellRecipe{});
    // The sheet is `columns` cells wide and as many rows high as the cells fill.
    const long long rows = (static_cast<long long>(r.cells.size()) + r.columns - 1) / r.columns;
    // Multiplied as long long, since a large column count could overflow an int. The width counts
    // all columns even when the cells do not fill one row; for the height, 7 cells in 3 columns
    // make (7 + 2) / 3 = 3 rows.
    if (static_cast<long long>(r.cellWidth) * r.columns > MaxPictureSide ||
        static_cast<long long>(r.cellHeight) * rows > MaxPictureSide)
      Fail("the sheet would be larger than " + std::to_string(MaxPictureSide) + " pixels on a side");
    if (source.contains("masks")) r.masks = source["masks"].get<std::vector<std::string>>();
    // "body" is in the table but refused here, as that mask is asked for through the "body" key
    // below.
    for (const std::string& kind : r.masks)
      if (!MaskSuffixes().contains(kind) || kind == "body") Fail("unknown mask kind \"" + kind + "\"");
    if (source.contains("inset")) r.inset = source["inset"].get<std::map<std::string, int>>();
    if (source.contains("body")) {
      const json& b = source["body"];
      // "from" names the box kind the mask is taken from, "body" unless given. A missing file or
      // size makes at() throw, so neither has a default.
      r.body = BodyMaskRecipe{CheckedOutputName(b.at("file").get<std::string>()), WholeNumber(b.at("size").at(0), "body size"),
                              WholeNumber(b.at("size").at(1), "body size"), b.value("from", "body")};
      if (r.body->width <= 0 || r.body->height <= 0 || r.body->width > MaxPictureSide ||
          r.body->height > MaxPictureSide)
        Fail("\"body\" size out of range");
    }
  } catch (const std::exception& e) {
    // Mistakes found here and exceptions from the JSON library, such as a wrong type, both leave
    // as one runtime_error that starts with the picture's file.
    Fail(r.file + ": " + e.what());
  }
  return r;
}

}  // namespace gen
