// How a stage maps onto Tiled's JSON map: layers of global tile ids (row by
// row, 0 = empty), custom properties as {name, type, value} lists, objects
// with pixel positions.
#include "tiled_stage.h"

#include "tiled_xml.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "defs/byte_io.h"

namespace {

// Tile positions are multiplied by this when written and divided by it when read, and a map with
// any other tile size is reported.
constexpr int32_t TileSize = 32;
// Tile n is stored as global id n + 1, which leaves 0 free for Tiled's empty cell. Writer, reader
// and the firstgid check must all use the same offset.
constexpr int32_t FirstGid = 1;
// Tiled keeps flip flags in the top four bits of a global tile id.
constexpr uint32_t GidFlagBits = 0xf0000000u;
constexpr int32_t TilesetColumns = 8;
// Layers are written in this order, which Tiled draws from bottom to top. Reading finds them by
// name, so their order in the map does not matter.
const char* const TileLayerNames[] = {"back", "main", "front"};

// Gives a pointer to member, so the reader and the writer share one mapping from name to layer.
// Any name other than "back" or "main" ends up as the front layer, so pass only entries of
// TileLayerNames.
TileLayer StageDef::*LayerOf(const std::string& name) {
  if (name == "back") return &StageDef::backLayer;
  if (name == "main") return &StageDef::mainLayer;
  return &StageDef::frontLayer;
}

// ---- properties ----

Json Property(const char* name, int32_t value) { return {{"name", name}, {"type", "int"}, {"value", value}}; }

// Looks a custom property up in a Tiled "properties" list; null when absent.
const Json* FindProperty(const Json& owner, const std::string& name) {
  // The key is tested first because indexing a const Json with a missing key is undefined.
  if (!owner.contains("properties") || !owner["properties"].is_array()) return nullptr;
  for (const auto& property : owner["properties"]) {
    if (property.is_object() && property.value("name", "") == name && property.contains("value")) {
      return &property["value"];
    }
  }
  return nullptr;
}

// FindProperty passes over a misspelt name without a word, and the field would keep its default.
// This check is what turns such a name into a reported problem.
void CheckPropertyNames(const Json& owner, const std::set<std::string>& allowed, const JsonPlace& place) {
  if (!owner.contains("properties")) return;
  if (!owner["properties"].is_array()) return place.Key("properties").Fail("expected an array");
  for (const auto& property : owner["properties"]) {
    // An entry that is not an object gets the empty name and so is reported as unknown.
    std::string name = property.is_object() ? property.value("name", "") : "";
    if (allowed.count(name) == 0) place.Key("properties").Fail("unknown property \"" + name + "\"");
  }
}

// Names in `skip` are fields that are stored some other way, such as a position that comes from
// the object itself.
template <class Record, size_t N>
std::set<std::string> NamesOf(const IntField<Record> (&fields)[N], std::initializer_list<const char*> skip = {}) {
  std::set<std::string> names;
  for (const auto& field : fields) names.insert(field.name);
  for (const char* name : skip) names.erase(name);
  return names;
}

// A property that is absent leaves the record's field as it was, so defaults must be in place
// before the call.
template <class Record, size_t N>
void ReadIntProperties(const Json& owner, Record& record, const IntField<Record> (&fields)[N], const JsonPlace& place,
                       std::initializer_list<const char*> skip = {}) {
  std::set<std::string> names = NamesOf(fields, skip);
  for (const auto& field : fields) {
    const Json* value = names.count(field.name) ? FindProperty(owner, field.name) : nullptr;
    if (value) record.*field.member = IntValue(*value, place.Key(field.name));
  }
}

template <class Record, size_t N>
Json IntProperties(const Record& record, const IntField<Record> (&fields)[N], std::initializer_list<const char*> skip = {}) {
  std::set<std::string> names = NamesOf(fields, skip);
  Json list = Json::array();
  // Goes through the field table and not the sorted set, so properties come out in the table's
  // order.
  for (const auto& field : fields) {
    if (names.count(field.name)) list.push_back(Property(field.name, record.*field.member));
  }
  return list;
}

// ---- tile layers ----

int32_t TileFromGid(const Json& value, const JsonPlace& place) {
  // The full 64-bit value is compared before narrowing; otherwise 4294967297 would wrap to 1 and
  // pass as tile 0. Negative and fractional numbers fail the unsigned test.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > 0xffffffffu) {
    place.Fail("expected a tile id");
    return 0;
  }
  auto gid = value.get<uint32_t>();
  if (gid == 0) return 0;  // an empty cell is tile 0
  // A stage cell holds just a tile number, with no room for a flip. For example 0x80000005 is tile
  // 4 mirrored, and dropping the flag would change the picture unnoticed.
  if (gid & GidFlagBits) {
    place.Fail("flipped or rotated tiles cannot be used in a stage");
    return 0;
  }
  // With the flag bits known to be clear the id fits an int32, and global id 5 becomes tile 4.
  return static_cast<int32_t>(gid) - FirstGid;
}

// Turns Tiled's row-by-row array into the stage's list of columns. In a map 3 columns wide, index
// 7 is column 7 % 3 = 1, row 7 / 3 = 2.
void ReadTileLayer(const Json& layer, int32_t columns, int32_t rows, TileLayer& out, const JsonPlace& place) {
  const Json& data = layer.contains("data") ? layer["data"] : Json();
  if (layer.contains("encoding") || !data.is_array()) {
    return place.Fail("expected the tiles as a plain array (set the layer format to CSV in Tiled)");
  }
  // The exact size must hold before the loop below, which derives its indexes from it. With zero
  // columns the array has to be empty, so the division by `columns` is never reached.
  if (data.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
    return place.Key("data").Fail("expected " + std::to_string(columns * rows) + " tiles (" +
                                  std::to_string(columns) + " x " + std::to_string(rows) + ")");
  }
  // A map without rows becomes a layer without columns, not a list of empty ones.
  out.assign(rows > 0 ? static_cast<size_t>(columns) : 0, std::vector<int32_t>(static_cast<size_t>(rows)));
  for (size_t i = 0; i < data.size(); ++i) {
    size_t column = i % static_cast<size_t>(columns), row = i / static_cast<size_t>(columns);
    out[column][row] = TileFromGid(data[i], place.Key("data").Index(i));
  }
}

Json TileLayerJson(const TileLayer& layer, int32_t columns, int32_t rows, const char* name, int id,
                   const JsonPlace& place) {
  Json data = Json::array();
  // Each column is measured against the main layer's size, since the loops below index by that
  // size and would run past a shorter column.
  bool shaped = CountOf(layer) == columns;
  for (const auto& column : layer) shaped = shaped && CountOf(column) == rows;
  if (!shaped) {
    place.Fail(std::string(name) + " layer: expected the same size as the main layer");
    // Zero rows skips the loops, so a misshapen layer is reported but its cells are never touched.
    rows = 0;
  }
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      int32_t tile = layer[static_cast<size_t>(column)][static_cast<size_t>(row)];
      // The highest tile let through is 251658238, whose global id 251658239 stays clear of the
      // flag bits, so TileFromGid can read it back. A refused tile still gets an entry, which
      // keeps the array at columns x rows.
      if (tile < 0 || static_cast<uint32_t>(tile) >= (GidFlagBits >> 4) - FirstGid) {
        place.Fail(std::string(name) + " layer: tile number " + std::to_string(tile) + " at column " +
                   std::to_string(column) + ", row " + std::to_string(row) + " cannot be shown in Tiled");
      }
      data.push_back(static_cast<uint32_t>(tile) + FirstGid);
    }
  }
  return {{"id", id},       {"name", name},       {"type", "tilelayer"}, {"x", 0},       {"y", 0},
          {"width", columns}, {"height", rows}, {"opacity", 1},        {"visible", true}, {"data", data}};
}

// ---- tileset ----

bool LoadTileset(const Json& reference, const std::string& mapDirectory, const JsonPlace& place, Json& tileset) {
  // Without a "source" the tileset is embedded, and the reference itself is the tileset.
  if (!reference.contains("source")) {
    tileset = reference;
    return true;
  }
  std::string source = reference["source"].is_string() ? reference["source"].get<std::string>() : "";
  std::string path = mapDirectory + "/" + source;
  // The length test keeps `size() - 4` from wrapping round on a short name. A source that is not a
  // string became "" above and fails the extension test too.
  const std::string extension = source.size() < 4 ? "" : source.substr(source.size() - 4);
  if (extension != ".tsj" && extension != ".tsx") {
    place.Fail("tileset \"" + source + "\": expected a Tiled tileset (.tsj or .tsx) or one embedded in the map");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    place.Fail("tileset \"" + path + "\" cannot be opened");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (extension == ".tsx") return ParseTiledXml(text.str(), path, place.problems, tileset);
  return ParseJson(text.str(), path, place.problems, tileset);
}

// The result is indexed by tile id, while Tiled may list only some tiles. If tile 5 alone has
// properties, six entries come back and the first five hold defaults.
std::vector<TileCollisionEntry> CollisionFromTileset(const Json& tileset, const JsonPlace& place) {
  std::vector<TileCollisionEntry> entries;
  if (!tileset.contains("tiles")) return entries;
  const std::set<std::string> names = {"x1", "y1", "x2", "y2", "slope"};
  for (size_t i = 0; i < tileset["tiles"].size(); ++i) {
    const Json& tile = tileset["tiles"][i];
    JsonPlace at = place.Key("tiles").Index(i);
    CheckPropertyNames(tile, names, at);
    // A tile may be listed for other reasons, such as an animation, and then adds no entry.
    if (!tile.contains("properties")) continue;
    int32_t id = tile.contains("id") ? IntValue(tile["id"], at.Key("id")) : -1;
    // The id sets the length of the list, so the upper bound stops one absurd id from asking for a
    // huge allocation. A missing id arrives here as -1.
    if (id < 0 || id >= (1 << 20)) {
      at.Key("id").Fail("expected a tile id from 0 to 1048575");
      continue;
    }
    // Only ever grows, because tiles may be listed in any order.
    if (entries.size() <= static_cast<size_t>(id)) entries.resize(static_cast<size_t>(id) + 1);
    TileCollisionEntry& entry = entries[static_cast<size_t>(id)];
    ReadIntProperties(tile, entry, TileRectangleFields, at);
    // The slope is read apart from the rectangle because it is a double and the field table holds
    // integers.
    if (const Json* slope = FindProperty(tile, "slope")) {
      if (slope->is_number()) entry.slope = slope->get<double>();
      else at.Key("slope").Fail("expected a number");
    }
  }
  return entries;
}

Json TilesetJson(const StageDef& stage, const std::string& image, const JsonPlace& place) {
  int32_t highest = 0;
  for (const TileLayer* layer : {&stage.mainLayer, &stage.frontLayer, &stage.backLayer}) {
    for (const auto& column : *layer) {
      for (int32_t tile : column) highest = std::max(highest, tile);
    }
  }
  // Covers both the highest tile drawn in any layer and every tile with a collision entry, even
  // one that is never drawn. It is at least 1.
  int32_t count = std::max<int32_t>(highest + 1, static_cast<int32_t>(stage.tileCollision.size()));
  // Rounds up to whole rows: 17 tiles give (17 + 7) / 8 = 3 rows, a picture 96 pixels high.
  int32_t rows = (count + TilesetColumns - 1) / TilesetColumns;
  Json tiles = Json::array();
  for (size_t id = 0; id < stage.tileCollision.size(); ++id) {
    const TileCollisionEntry& entry = stage.tileCollision[id];
    // JSON has no infinity or NaN, so 0 stands in for the value once the problem is reported.
    if (!std::isfinite(entry.slope)) place.Fail("tile " + std::to_string(id) + ": the slope is not a finite number");
    Json properties = IntProperties(entry, TileRectangleFields);
    properties.push_back({{"name", "slope"}, {"type", "float"}, {"value", std::isfinite(entry.slope) ? entry.slope : 0.0}});
    // Entries holding only defaults are written as well, since CollisionFromTileset sizes its list
    // by the last tile that has properties.
    tiles.push_back({{"id", id}, {"properties", properties}});
  }
  return {{"firstgid", FirstGid},   {"name", "mapchip"},      {"tilewidth", TileSize}, {"tileheight", TileSize},
          {"tilecount", count},     {"columns", TilesetColumns}, {"margin", 0},       {"spacing", 0},
          {"image", image},         {"imagewidth", TilesetColumns * TileSize},
          {"imageheight", rows * TileSize}, {"tiles", tiles}};
}

// ---- object layers ----

// The objects of the named object layer, or an empty list.
const Json& ObjectsOf(const Json& map, const std::string& name) {
  // Static, so that a reference to it stays valid after the return.
  static const Json none = Json::array();
  for (const auto& layer : map["layers"]) {
    if (layer.value("name", "") == name && layer.value("type", "") == "objectgroup" && layer.contains("objects")) {
      return layer["objects"];
    }
  }
  return none;
}

int32_t Coordinate(const Json& object, const char* key, const JsonPlace& place) {
  if (!object.contains(key) || !object[key].is_number()) {
    place.Key(key).Fail("expected a number");
    return 0;
  }
  // Tiled allows fractional positions; floor takes them down also below zero, so -0.5 becomes -1.
  double value = std::floor(object[key].get<double>());
  // Converting an out-of-range double to an int is undefined, so the range is tested first. The
  // negated form also catches NaN, for which every comparison is false.
  if (!(value >= -2147483648.0 && value <= 2147483647.0)) {
    place.Key(key).Fail("out of range");
    return 0;
  }
  return static_cast<int32_t>(value);
}

// Divides rounding down, where plain division would put pixel -1 on tile 0. Pixel 63 gives tile 1,
// -1 and -32 give -1, and -33 gives -2. The 64-bit step lets the lowest int32 be negated.
int32_t TileCoordinate(const Json& object, const char* key, const JsonPlace& place) {
  int32_t pixels = Coordinate(object, key, place);
  return pixels >= 0 ? pixels / TileSize : -((-static_cast<int64_t>(pixels) + TileSize - 1) / TileSize);
}

// Reads the objects of one layer as records placed on tiles or pixels.
template <class Record, size_t N>
std::vector<Record> ObjectRecords(const Json& map, const std::string& layer, const IntField<Record> (&fields)[N],
                                  bool onTiles, const JsonPlace& place) {
  std::vector<Record> records;
  const Json& objects = ObjectsOf(map, layer);
  const char* xKey = onTiles ? "tileX" : "x";
  const char* yKey = onTiles ? "tileY" : "y";
  for (size_t i = 0; i < objects.size(); ++i) {
    JsonPlace at = place.Key(layer).Index(i);
    Record record{};
    // The position keys are taken off the allowed names, so a "tileX" property is reported instead
    // of competing with where the object stands.
    CheckPropertyNames(objects[i], NamesOf(fields, {xKey, yKey}), at);
    ReadIntProperties(objects[i], record, fields, at, {xKey, yKey});
    for (const auto& field : fields) {
      // One side is made a std::string so that the text is compared and not the pointers.
      if (field.name == std::string(xKey)) record.*field.member = onTiles ? TileCoordinate(objects[i], "x", at) : Coordinate(objects[i], "x", at);
      if (field.name == std::string(yKey)) record.*field.member = onTiles ? TileCoordinate(objects[i], "y", at) : Coordinate(objects[i], "y", at);
    }
    records.push_back(record);
  }
  return records;
}

// Takes the next id by reference, since one counter runs through all object layers and keeps ids
// unique in the map.
Json PointObject(int& nextId, const char* type, int32_t x, int32_t y, Json properties) {
  Json object = {{"id", nextId++}, {"name", ""}, {"type", type}, {"point", true}, {"x", x}, {"y", y},
                 {"width", 0},     {"height", 0}, {"rotation", 0}, {"visible", true}};
  if (!properties.empty()) object["properties"] = properties;
  return object;
}

// The reverse of ObjectRecords: tile 3 is placed at pixel 96, the tile's left or top edge, and 96
// / 32 reads back as 3.
template <class Record, size_t N>
Json ObjectLayerJson(const std::vector<Record>& records, const IntField<Record> (&fields)[N], bool onTiles,
                     const char* name, const char* type, int layerId, int& nextObjectId) {
  Json objects = Json::array();
  for (const Record& record : records) {
    int32_t x = 0, y = 0;
    for (const auto& field : fields) {
      if (field.name == std::string(onTiles ? "tileX" : "x")) x = record.*field.member * (onTiles ? TileSize : 1);
      if (field.name == std::string(onTiles ? "tileY" : "y")) y = record.*field.member * (onTiles ? TileSize : 1);
    }
    objects.push_back(PointObject(nextObjectId, type, x, y,
                                  IntProperties(record, fields, {onTiles ? "tileX" : "x", onTiles ? "tileY" : "y"})));
  }
  return {{"id", layerId}, {"name", name}, {"type", "objectgroup"}, {"draworder", "index"},
          {"opacity", 1},  {"visible", true}, {"x", 0}, {"y", 0}, {"objects", objects}};
}

// ---- map properties ----

const std::set<std::string> MapPropertyNames() {
  // The Ready centre is kept as an object and not a property, and BossList is text, so it is
  // missing from the integer table.
  std::set<std::string> names = NamesOf(StageTrailingFields, {"readyCentreX", "readyCentreY"});
  names.insert("BossList");
  return names;
}

// Reads "3, 7" as 3 and 7. An empty text gives an empty list, while an empty item, as in "3,,7",
// is reported. Bad items are left out and reading goes on, so each one is named.
std::vector<int32_t> BossListFrom(const Json& map, const JsonPlace& place) {
  std::vector<int32_t> bosses;
  const Json* value = FindProperty(map, "BossList");
  if (!value) return bosses;
  if (!value->is_string()) {
    place.Key("BossList").Fail("expected a string of enemy kinds separated by commas");
    return bosses;
  }
  std::stringstream in(value->get<std::string>());
  std::string item;
  while (std::getline(in, item, ',')) {
    try {
      size_t used = 0;
      long long kind = std::stoll(item, &used);
      // stoll stops at the first character that is not a digit, so "3x" would pass as 3 without
      // this test; trailing blanks are accepted. The throw joins the path for stoll's own errors.
      if (item.find_first_not_of(" \t", used) != std::string::npos || kind < INT32_MIN || kind > INT32_MAX) throw 0;
      bosses.push_back(static_cast<int32_t>(kind));
    } catch (...) {
      place.Key("BossList").Fail("\"" + item + "\" is not an enemy kind number");
    }
  }
  return bosses;
}

std::string BossListText(const std::vector<int32_t>& bosses) {
  std::string text;
  for (size_t i = 0; i < bosses.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(bosses[i]);
  }
  return text;
}

}  // namespace

// Most mistakes are reported through `place` and reading continues, to collect as many as possible
// in one run. The stage returned may therefore be incomplete, and is to be used only when no
// problem was added.
StageDef StageFromTiled(const Json& map, const std::string& mapDirectory, const JsonPlace& place) {
  StageDef stage;
  if (!map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
    place.Fail("expected a Tiled map with layers");
    return stage;
  }
  // Read as the numbers they are: a huge one must not be squeezed into an int.
  if (map.value("tilewidth", 0.0) != TileSize || map.value("tileheight", 0.0) != TileSize) {
    place.Fail("expected 32 x 32 tiles");
  }
  // Infinite maps keep their tiles in chunks, which ReadTileLayer does not read.
  if (map.contains("infinite") && map["infinite"] != false) place.Fail("expected a fixed-size map, not an infinite one");
  int32_t columns = IntAt(map, "width", place), rows = IntAt(map, "height", place);
  // Negative sizes must stop here, because ReadTileLayer converts both to size_t.
  if (columns < 0 || rows < 0) return place.Fail("expected a map size of at least 0 x 0"), stage;
  CheckPropertyNames(map, MapPropertyNames(), place);
  ReadIntProperties(map, stage, StageTrailingFields, place, {"readyCentreX", "readyCentreY"});
  stage.BossList = BossListFrom(map, place);
  for (const char* name : TileLayerNames) {
    bool found = false;
    for (const auto& layer : map["layers"]) {
      if (layer.value("name", "") == name && layer.value("type", "") == "tilelayer") {
        ReadTileLayer(layer, columns, rows, stage.*LayerOf(name), place.Key(name));
        found = true;
      }
    }
    if (!found) place.Fail(std::string("expected a tile layer named \"") + name + "\"");
  }
  // Tile numbers are global ids less one, which holds for a single tileset only; a second one's
  // ids would start further on.
  if (!map.contains("tilesets") || map["tilesets"].size() != 1) {
    place.Fail("expected exactly one tileset (the stage's map chips)");
  } else if (Json tileset; LoadTileset(map["tilesets"][0], mapDirectory, place.Key("tilesets").Index(0), tileset)) {
    // The first id belongs to the map's reference, not to an external tileset file, so it is read
    // from the map.
    if (map["tilesets"][0].value("firstgid", 0.0) != FirstGid) place.Key("tilesets").Fail("expected firstgid 1");
    stage.tileCollision = CollisionFromTileset(tileset, place.Key("tileset"));
  }
  // The flag chooses between whole tiles and plain pixels, and must match the one StageToTiled
  // passes for the same layer.
  stage.appearancePoints = ObjectRecords(map, "appearancePoints", AppearancePointFields, true, place);
  stage.objectPlacements = ObjectRecords(map, "objectPlacements", ObjectPlacementFields, true, place);
  stage.checkpoints = ObjectRecords(map, "checkpoints", CheckpointFields, false, place);
  const Json& ready = ObjectsOf(map, "readyCentre");
  if (ready.size() > 1) place.Key("readyCentre").Fail("expected one point, the centre of the Ready picture");
  // With no point the stage keeps its default centre.
  if (ready.size() == 1) {
    stage.readyCentreX = Coordinate(ready[0], "x", place.Key("readyCentre"));
    stage.readyCentreY = Coordinate(ready[0], "y", place.Key("readyCentre"));
  }
  return stage;
}

Json StageToTiled(const StageDef& stage, const std::string& mapChipImage, const JsonPlace& place) {
  // The main layer sets the map's size, and TileLayerJson holds the other two to it.
  int32_t columns = CountOf(stage.mainLayer);
  int32_t rows = stage.mainLayer.empty() ? 0 : CountOf(stage.mainLayer.front());
  Json properties = IntProperties(stage, StageTrailingFields, {"readyCentreX", "readyCentreY"});
  properties.push_back({{"name", "BossList"}, {"type", "string"}, {"value", BossListText(stage.BossList)}});
  Json layers = Json::array();
  int layerId = 1, objectId = 1;
  for (const char* name : TileLayerNames) {
    layers.push_back(TileLayerJson(stage.*LayerOf(name), columns, rows, name, layerId++, place));
  }
  layers.push_back(ObjectLayerJson(stage.appearancePoints, AppearancePointFields, true, "appearancePoints",
                                   "AppearancePoint", layerId++, objectId));
  layers.push_back(ObjectLayerJson(stage.objectPlacements, ObjectPlacementFields, true, "objectPlacements",
                                   "ObjectPlacement", layerId++, objectId));
  layers.push_back(ObjectLayerJson(stage.checkpoints, CheckpointFields, false, "checkpoints", "Checkpoint", layerId++,
                                   objectId));
  // Wrapped in a Checkpoint so that ObjectLayerJson can write the centre as a single pixel point.
  Checkpoint ready{stage.readyCentreX, stage.readyCentreY};
  layers.push_back(ObjectLayerJson(std::vector<Checkpoint>{ready}, CheckpointFields, false, "readyCentre",
                                   "ReadyCentre", layerId++, objectId));
  // Both counters have passed every id in use by now, so they serve as the next free ids: seven
  // layers leave `layerId` at 8. The layers must be built before this point.
  return {{"type", "map"},          {"version", "1.10"},        {"tiledversion", "1.10.2"},
          {"orientation", "orthogonal"}, {"renderorder", "right-down"}, {"width", columns},
          {"height", rows},         {"tilewidth", TileSize},     {"tileheight", TileSize},
          {"infinite", false},      {"nextlayerid", layerId},    {"nextobjectid", objectId},
          {"properties", properties}, {"tilesets", Json::array({TilesetJson(stage, mapChipImage, place)})},
          {"layers", layers}};
}
