// The stage-object kinds, movement patterns and effect kinds as JSON: flat
// records of names and ints in lists.
#include "definition_sources.h"

namespace {

// A rectangle as {"left", "top", "right", "bottom"}; left out while all zero.
void WriteBox(Json& out, const char* key, const Rectangle& box) {
  if (box != Rectangle{}) {
    Json object = Json::object();
    WriteIntFields(object, box, RectangleFields);
    out[key] = object;
  }
}

Rectangle BoxAt(const Json& source, const char* key, const JsonPlace& place) {
  Rectangle box;
  // A missing key is no mistake: it gives the default box, the counterpart of WriteBox leaving the
  // key out.
  if (!source.contains(key)) return box;
  JsonPlace at = place.Key(key);
  // The numbers are read only once the keys have passed; otherwise the default box is returned and
  // the record's other fields are still read.
  if (CheckKeys(source[key], at, RectangleFields, {})) ReadIntFields(source[key], box, RectangleFields, at);
  return box;
}

}  // namespace

// Each JSON record is split in two: its names go into a picture record and its numbers and boxes
// into a kind. The two lists run in parallel, so entry k of one belongs to entry k of the other.
GimmickFile GimmickFileFromJson(const Json& source, const JsonPlace& place) {
  GimmickFile file;
  if (!CheckKeySet(source, place, {"kinds"})) return file;
  ForEachAt(source, "kinds", place, [&](const Json& element, const JsonPlace& at) {
    GimmickDef kind;
    GimmickPictureDef picture;
    // The list names the keys read below that GimmickHeadFields does not cover; a key newly read
    // here must be added to it.
    if (CheckKeys(element, at, GimmickHeadFields,
                  {"picture", "sound", "obstacleBox", "damageBox", "halfWidth", "halfHeight"})) {
      picture.picture = TextAt(element, "picture", at);
      picture.sound = TextAt(element, "sound", at);
      ReadIntFields(element, kind, GimmickHeadFields, at);
      kind.obstacleBox = BoxAt(element, "obstacleBox", at);
      kind.damageBox = BoxAt(element, "damageBox", at);
      ReadIntFields(element, kind, GimmickTailFields, at);
    }
    // Both halves are added even when the keys were refused. The lists so keep equal lengths, and
    // a bad record does not shift the numbers of the kinds after it.
    file.kinds.push_back(kind);
    file.pictures.push_back(picture);
  });
  return file;
}

Json GimmickFileToJson(const GimmickFile& file, const JsonPlace& place) {
  Json kinds = Json::array();
  // A record needs both halves, so the loop ends with the shorter list: five kinds and four
  // pictures would give four records.
  for (size_t k = 0; k < file.kinds.size() && k < file.pictures.size(); ++k) {
    // The place carries the list's name and the index, so a problem with a name points to the
    // record it belongs to.
    JsonPlace at = place.Key("kinds").Index(k);
    Json out = Json::object();
    out["picture"] = TextJson(file.pictures[k].picture, at.Key("picture"));
    out["sound"] = TextJson(file.pictures[k].sound, at.Key("sound"));
    WriteIntFields(out, file.kinds[k], GimmickHeadFields, {"pictureHandle", "soundHandle"});
    WriteBox(out, "obstacleBox", file.kinds[k].obstacleBox);
    WriteBox(out, "damageBox", file.kinds[k].damageBox);
    WriteIntFields(out, file.kinds[k], GimmickTailFields, {"halfWidth", "halfHeight"});
    kinds.push_back(out);
  }
  return Json{{"kinds", kinds}};
}

GimmickMoveFile GimmickMoveFileFromJson(const Json& source, const JsonPlace& place) {
  GimmickMoveFile file;
  if (!CheckKeySet(source, place, {"patterns"})) return file;
  ForEachAt(source, "patterns", place, [&](const Json& element, const JsonPlace& at) {
    GimmickMoveDef pattern;
    if (CheckKeys(element, at, GimmickMoveModeFields, {"stepFrames", "stepMoves", "stepTypes"})) {
      ReadIntFields(element, pattern, GimmickMoveModeFields, at);
      // Three parallel lists: step i takes entry i of each.
      pattern.stepFrames = IntListAt(element, "stepFrames", at);
      pattern.stepMoves = RecordListAt(element, "stepMoves", StepMoveFields, at);
      pattern.stepTypes = IntListAt(element, "stepTypes", at);
      // Comparing two of the lists with the third covers all three: 3 frames, 3 moves and 2 types
      // fail on the types, while three empty lists pass as a pattern without steps.
      if (pattern.stepMoves.size() != pattern.stepFrames.size() ||
          pattern.stepTypes.size() != pattern.stepFrames.size()) {
        at.Fail("stepFrames, stepMoves and stepTypes must have one entry per step each");
      }
    }
    // Added even after a failure, so that each later pattern keeps the index it has in the source.
    file.patterns.push_back(pattern);
  });
  return file;
}

// A pattern holds numbers and no names, so there is no text whose problems would need a place; the
// parameter matches the other converters to JSON.
Json GimmickMoveFileToJson(const GimmickMoveFile& file, const JsonPlace& /*place*/) {
  Json patterns = Json::array();
  for (const auto& pattern : file.patterns) {
    Json out = Json::object();
    WriteIntFields(out, pattern, GimmickMoveModeFields);
    out["stepFrames"] = pattern.stepFrames;
    out["stepMoves"] = RecordListJson(pattern.stepMoves, StepMoveFields);
    out["stepTypes"] = pattern.stepTypes;
    patterns.push_back(out);
  }
  return Json{{"patterns", patterns}};
}

EffectFile EffectFileFromJson(const Json& source, const JsonPlace& place) {
  EffectFile file;
  if (!CheckKeySet(source, place, {"kinds"})) return file;
  ForEachAt(source, "kinds", place, [&](const Json& element, const JsonPlace& at) {
    EffectDef kind;
    EffectPictureDef picture;
    if (CheckKeys(element, at, EffectValueFields, {"picture", "sound", "loopSound", "columns", "rows", "frameCount"})) {
      picture.picture = TextAt(element, "picture", at);
      picture.sound = TextAt(element, "sound", at);
      picture.loopSound = TextAt(element, "loopSound", at);
      // The grid numbers (columns, rows, frameCount) belong to the picture record, while the
      // remaining numbers go into the kind.
      ReadIntFields(element, picture, EffectGridFields, at);
      ReadIntFields(element, kind, EffectValueFields, at);
    }
    // As with the gimmicks, both lists grow together even for a refused record, which keeps kind k
    // beside picture k.
    file.kinds.push_back(kind);
    file.pictures.push_back(picture);
  });
  return file;
}

Json EffectFileToJson(const EffectFile& file, const JsonPlace& place) {
  Json kinds = Json::array();
  // Stops at the shorter list, since the names and the grid come from one list and the other
  // values from the other.
  for (size_t k = 0; k < file.kinds.size() && k < file.pictures.size(); ++k) {
    JsonPlace at = place.Key("kinds").Index(k);
    const EffectPictureDef& picture = file.pictures[k];
    Json out = Json::object();
    out["picture"] = TextJson(picture.picture, at.Key("picture"));
    out["sound"] = TextJson(picture.sound, at.Key("sound"));
    out["loopSound"] = TextJson(picture.loopSound, at.Key("loopSound"));
    WriteIntFields(out, picture, EffectGridFields);
    WriteIntFields(out, file.kinds[k], EffectValueFields, {"loopSoundIndex", "frameWidth", "frameHeight"});
    kinds.push_back(out);
  }
  return Json{{"kinds", kinds}};
}

CommonFileTable CommonFileTableFromJson(const Json& source, const JsonPlace& place) {
  CommonFileTable table;
  if (!CheckKeySet(source, place, {"lists"})) return table;
  ForEachAt(source, "lists", place, [&](const Json& element, const JsonPlace& at) {
    // The list is added before its element is checked: if element 1 is no array, list 1 stays
    // empty and element 2 is still list 2.
    table.lists.emplace_back();
    if (!element.is_array()) {
      at.Fail("expected an array of paths");
      // Leaves only this element; the lists after it are still read.
      return;
    }
    for (size_t i = 0; i < element.size(); ++i) table.lists.back().push_back(TextValue(element[i], at.Index(i)));
  });
  return table;
}

Json CommonFileTableToJson(const CommonFileTable& table, const JsonPlace& place) {
  Json lists = Json::array();
  // A list is written even when it is empty, because leaving it out would renumber the lists after
  // it.
  for (size_t i = 0; i < table.lists.size(); ++i) lists.push_back(TextListJson(table.lists[i], place.Key("lists").Index(i)));
  return Json{{"lists", lists}};
}
