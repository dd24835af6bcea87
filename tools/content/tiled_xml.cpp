/*
 * Turns Tiled's XML maps and tilesets into the Json values its JSON format would hold, so that
 * code reading that format can take either. ParseTiledXml loads the text and picks MapOf or
 * TilesetOf by the root element; these walk the child elements, copying attributes over preset
 * defaults and adding typed properties. Tile data in its various encodings ends up as one plain
 * array of unsigned ids. Problems are collected with the file or layer they belong to, and the
 * number of cells is left for the reader of the result to check.
 */
#include "tiled_xml.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <pugixml.hpp>

namespace {

// No stage comes near this; a hostile file could otherwise ask for gigabytes.
constexpr uint64_t MaxLayerTiles = 1u << 24;

// Attributes Tiled writes as text even when they look like numbers, and those
// its JSON formats hold as true or false; every other attribute is a number.
const std::set<std::string> TextAttributes = {
    "version", "tiledversion", "orientation", "renderorder", "name", "type", "class", "source",
    "backgroundcolor", "color", "tintcolor", "trans", "staggeraxis", "staggerindex", "draworder",
    "objectalignment", "tilerendersize", "fillmode", "format", "encoding", "compression", "propertytype"};
const std::set<std::string> SwitchAttributes = {"infinite", "visible", "locked", "repeatx", "repeaty"};

// Whole numbers are tried first so that "32" stays an integer for readers that insist on one.
// "12.5" stops the first parse at the point and becomes a double. from_chars ignores the locale,
// so the decimal sign is a point on every machine.
Json NumberOrText(const char* text) {
  const char* end = text + std::strlen(text);
  int64_t whole = 0;
  auto [wholeEnd, wholeError] = std::from_chars(text, end, whole);
  if (wholeError == std::errc() && wholeEnd == end && end != text) return whole;
  double real = 0.0;
  auto [realEnd, realError] = std::from_chars(text, end, real);
  if (realError == std::errc() && realEnd == end && end != text) return real;
  return std::string(text);  // not a number after all: the reader says what it expected
}

// The name decides before the value does: a layer called "12" must stay text, and "visible" must
// become a boolean, not the number 0 or 1.
Json AttributeValue(const pugi::xml_attribute& attribute) {
  const std::string name = attribute.name();
  if (TextAttributes.count(name)) return attribute.value();
  if (SwitchAttributes.count(name)) return std::string(attribute.value()) != "0";
  return NumberOrText(attribute.value());
}

// Overwrites keys already present, so callers that have defaults must set them first.
void CopyAttributes(const pugi::xml_node& node, Json& out) {
  for (const pugi::xml_attribute& attribute : node.attributes()) out[attribute.name()] = AttributeValue(attribute);
}

// <properties><property name type value/></properties>, typed as Tiled's JSON
// holds them; a multi-line text keeps its value as the element's text.
Json PropertiesOf(const pugi::xml_node& node) {
  Json list = Json::array();
  for (const pugi::xml_node& property : node.child("properties").children("property")) {
    const std::string type = property.attribute("type") ? property.attribute("type").value() : "string";
    const pugi::xml_attribute valueAttribute = property.attribute("value");
    const std::string text = valueAttribute ? valueAttribute.value() : property.text().get();
    Json value = text;
    // An "object" property holds the id of another object, hence a number.
    if (type == "int" || type == "float" || type == "object") value = NumberOrText(text.c_str());
    if (type == "bool") value = text == "true";
    list.push_back({{"name", property.attribute("name").value()}, {"type", type}, {"value", value}});
  }
  return list;
}

// Leaves the key out when there are no properties.
void AddProperties(const pugi::xml_node& node, Json& out) {
  Json properties = PropertiesOf(node);
  if (!properties.empty()) out["properties"] = properties;
}

// Collects six bits per character and emits a byte once eight are there. For "TWFu", T and W give
// 19 << 6 | 22 = 1238; shifted right by 4 that is 77, the letter M, and four bits wait for the
// next character. Older bits falling off the top of `bits` do no harm, as at most 12 are pending
// at once. Blanks are skipped because the text in the XML is usually indented.
bool DecodeBase64(const std::string& text, std::vector<uint8_t>& bytes) {
  uint32_t bits = 0;
  int count = 0;
  size_t padding = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    else if (c >= '0' && c <= '9') value = c - '0' + 52;
    else if (c == '+') value = 62;
    else if (c == '/') value = 63;
    else if (c == '=') { ++padding; continue; }
    else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    else return false;
    if (padding > 0) return false;  // nothing follows the padding
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return padding <= 2;
}

// zlib and gzip streams alike (the header tells which), never past `limit` bytes.
bool Inflate(const std::vector<uint8_t>& packed, size_t limit, std::vector<uint8_t>& bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
  // The extra byte exposes a stream that is too long: for 100 tiles the limit is 400 and the
  // buffer 401, so output past 400 shows in `produced`. It also gives zlib a real buffer when the
  // limit is 0.
  bytes.assign(limit + 1, 0);
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = bytes.data();
  // Fits in uInt because the caller has capped the tiles: 16777216 tiles of four bytes, plus one,
  // is 67108865.
  stream.avail_out = static_cast<uInt>(bytes.size());
  // Z_FINISH asks for everything in one call, so any result but Z_STREAM_END means the input was
  // cut short or damaged, or did not fit.
  const int result = inflate(&stream, Z_FINISH);
  const size_t produced = bytes.size() - stream.avail_out;
  inflateEnd(&stream);
  bytes.resize(produced);
  return result == Z_STREAM_END && produced <= limit;
}

// The layer's tile ids as a plain array, whatever the layer format.
bool ReadTileData(const pugi::xml_node& data, uint64_t tiles, const std::string& where, Problems& problems,
                  Json& out) {
  const std::string encoding = data.attribute("encoding").value();
  const std::string compression = data.attribute("compression").value();
  out = Json::array();
  if (data.child("chunk")) {
    problems.Add(where, "an infinite map's chunks cannot be a stage (untick Infinite in the map's properties)");
    return false;
  }
  if (encoding.empty()) {  // one <tile gid="..."/> a cell
    for (const pugi::xml_node& tile : data.children("tile")) {
      if (out.size() > tiles) break;  // one too many is enough for the reader to say so
      // A tile without a gid is an empty cell; as_ullong gives 0 for a missing attribute. Ids are
      // stored unsigned here and in the other formats because TileFromGid accepts nothing else.
      out.push_back(static_cast<uint32_t>(tile.attribute("gid").as_ullong()));
    }
    return true;
  }
  if (encoding == "csv") {
    const std::string text = data.text().get();
    const char* at = text.c_str();
    const char* end = at + text.size();
    // As above, stops at one id more than the layer has cells. Too few ids also pass, and
    // ReadTileLayer reports the wrong count.
    while (at < end && out.size() <= tiles) {
      while (at < end && (*at == ',' || *at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
      if (at == end) break;
      uint32_t gid = 0;
      auto [next, error] = std::from_chars(at, end, gid);
      if (error != std::errc()) {
        problems.Add(where, "expected tile ids separated by commas");
        return false;
      }
      out.push_back(gid);
      at = next;
    }
    return true;
  }
  if (encoding != "base64") {
    problems.Add(where, "unknown layer encoding \"" + encoding + "\"");
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!DecodeBase64(data.text().get(), bytes)) {
    problems.Add(where, "the layer's Base64 text is damaged");
    return false;
  }
  if (compression == "zlib" || compression == "gzip") {
    std::vector<uint8_t> packed = std::move(bytes);
    if (!Inflate(packed, static_cast<size_t>(tiles) * 4, bytes)) {
      problems.Add(where, "the layer's " + compression + " data is damaged or holds more than the layer's tiles");
      return false;
    }
  } else if (!compression.empty()) {
    problems.Add(where, "layers compressed with \"" + compression +
                            "\" are not read: save the map with CSV, Base64, or Base64 with zlib or gzip");
    return false;
  }
  // Each id is four bytes, lowest first, put together by hand so that the machine's own byte order
  // does not matter: 06 01 00 00 is 262.
  for (size_t i = 0; i + 4 <= bytes.size() && out.size() <= tiles; i += 4) {
    out.push_back(static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                  static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
  }
  return true;
}

bool TileLayer(const pugi::xml_node& node, const std::string& file, Problems& problems, Json& layer) {
  // Tiled leaves attributes at their default value out of its XML, so the defaults go in first and
  // CopyAttributes replaces those that are given.
  layer = {{"type", "tilelayer"}, {"x", 0}, {"y", 0}, {"opacity", 1}, {"visible", true}};
  CopyAttributes(node, layer);
  AddProperties(node, layer);
  const std::string where = file + ": layer \"" + node.attribute("name").value() + "\"";
  const uint64_t tiles = node.attribute("width").as_ullong() * node.attribute("height").as_ullong();
  // Must come before the data is read, since this number sets the size of the buffer Inflate
  // allocates.
  if (tiles > MaxLayerTiles) {
    problems.Add(where, "more than " + std::to_string(MaxLayerTiles) + " tiles");
    return false;
  }
  Json data;
  if (!ReadTileData(node.child("data"), tiles, where, problems, data)) return false;
  // The encoding is an attribute of the data element and is not copied to the layer, so
  // ReadTileLayer sees a plain array and no "encoding" key.
  layer["data"] = std::move(data);
  return true;
}

Json ObjectOf(const pugi::xml_node& node) {
  Json object = {{"name", ""}, {"type", ""}, {"x", 0},        {"y", 0},
                 {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}};
  CopyAttributes(node, object);
  // Tiled 1.9 names an object's type "class" in its XML, still "type" in its JSON.
  if (object.contains("class")) {
    object["type"] = object["class"];
    object.erase("class");
  }
  // The XML marks these shapes with an empty child element, the JSON with a boolean.
  for (const char* shape : {"point", "ellipse"}) {
    if (node.child(shape)) object[shape] = true;
  }
  AddProperties(node, object);
  return object;
}

Json ObjectLayer(const pugi::xml_node& node) {
  Json layer = {{"type", "objectgroup"}, {"x", 0}, {"y", 0}, {"opacity", 1}, {"visible", true}, {"draworder", "topdown"}};
  CopyAttributes(node, layer);
  AddProperties(node, layer);
  Json objects = Json::array();
  for (const pugi::xml_node& object : node.children("object")) objects.push_back(ObjectOf(object));
  layer["objects"] = std::move(objects);
  return layer;
}

Json TilesetOf(const pugi::xml_node& node) {
  Json tileset = Json::object();
  CopyAttributes(node, tileset);
  // A map that uses an external tileset has only a reference with "source" here. That key is
  // copied like any other, and LoadTileset uses it to tell a reference from a full tileset.
  if (!node.attribute("source")) tileset["type"] = "tileset";
  const pugi::xml_node image = node.child("image");
  if (image) {
    tileset["image"] = image.attribute("source").value();
    tileset["imagewidth"] = NumberOrText(image.attribute("width").value());
    tileset["imageheight"] = NumberOrText(image.attribute("height").value());
  }
  AddProperties(node, tileset);
  Json tiles = Json::array();
  // Keeps a tile's attributes, its id among them, and its properties, which is what
  // CollisionFromTileset reads. Other child elements of a tile are not carried over.
  for (const pugi::xml_node& tile : node.children("tile")) {
    Json entry = Json::object();
    CopyAttributes(tile, entry);
    AddProperties(tile, entry);
    tiles.push_back(std::move(entry));
  }
  if (!tiles.empty()) tileset["tiles"] = std::move(tiles);
  return tileset;
}

bool MapOf(const pugi::xml_node& node, const std::string& file, Problems& problems, Json& map) {
  map = {{"type", "map"}};
  CopyAttributes(node, map);
  AddProperties(node, map);
  Json tilesets = Json::array();
  Json layers = Json::array();
  bool read = true;
  for (const pugi::xml_node& child : node.children()) {
    const std::string name = child.name();
    if (name == "tileset") {
      tilesets.push_back(TilesetOf(child));
    } else if (name == "layer") {
      Json layer;
      // The call stands on the left of && so that it still runs after an earlier layer has failed,
      // and every damaged layer is reported.
      read = TileLayer(child, file, problems, layer) && read;
      layers.push_back(std::move(layer));
    } else if (name == "objectgroup") {
      layers.push_back(ObjectLayer(child));
    } else if (name == "imagelayer" || name == "group") {
      // Only the type and attributes are kept. Layers inside a group are not unpacked, so a stage
      // layer placed in one is reported as missing.
      Json layer = {{"type", name}};
      CopyAttributes(child, layer);
      layers.push_back(std::move(layer));
    }
  }
  map["tilesets"] = std::move(tilesets);
  map["layers"] = std::move(layers);
  return read;
}

}  // namespace

// When a layer's data fails, `out` still holds the rest of the map although the result is false.
// Unreadable XML or another root element leaves `out` untouched.
bool ParseTiledXml(const std::string& text, const std::string& file, Problems& problems, Json& out) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    problems.Add(file, std::string("not readable XML: ") + parsed.description() + " at byte " +
                           std::to_string(parsed.offset));
    return false;
  }
  const pugi::xml_node root = document.document_element();
  const std::string name = root.name();
  if (name == "map") return MapOf(root, file, problems, out);
  if (name == "tileset") {
    out = TilesetOf(root);
    return true;
  }
  problems.Add(file, "expected a Tiled map (<map>) or tileset (<tileset>), found <" + name + ">");
  return false;
}
