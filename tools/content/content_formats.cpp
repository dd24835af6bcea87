// The table of definition formats and the compile and decompile steps of each:
// source -> records -> bytes, and bytes -> records -> source.
#include "content_formats.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "defs/definition_file.h"
#include "definition_sources.h"
#include "script_sources.h"
#include "tiled_stage.h"
#include "tiled_xml.h"

struct ContentFormat {
  const char* stem;
  bool numbered;  // the stem is followed by a stage index
  const char* extension;
  bool (*compile)(const std::string& path, const std::string& text, std::vector<uint8_t>& bytes, Problems& problems);
  bool (*decompile)(const std::string& path, const std::vector<uint8_t>& bytes, std::string& text, Problems& problems);
};

namespace {

// Lays out the compiled records, unless the source had mistakes.
template <class File>
bool Lay(const File& file, const std::string& path, size_t problemsBefore, std::vector<uint8_t>& bytes,
         Problems& problems) {
  if (problems.size() != problemsBefore) return false;
  std::string error;
  if (WriteDefinitionBytes(file, bytes, error)) return true;
  problems.Add(path, error);
  return false;
}

template <class File>
bool ReadRecords(const std::string& path, const std::vector<uint8_t>& bytes, File& file, Problems& problems) {
  std::string error;
  if (ReadDefinitionBytes(bytes, path, file, error)) return true;
  problems.Add(path, error);
  return false;
}

template <class File, File (*FromJson)(const Json&, const JsonPlace&)>
bool CompileJson(const std::string& path, const std::string& text, std::vector<uint8_t>& bytes, Problems& problems) {
  size_t before = problems.size();
  Json source;
  if (!ParseJson(text, path, problems, source)) return false;
  File file = FromJson(source, JsonPlace{path, problems, ""});
  return Lay(file, path, before, bytes, problems);
}

template <class File, Json (*ToJson)(const File&, const JsonPlace&)>
bool DecompileJson(const std::string& path, const std::vector<uint8_t>& bytes, std::string& text, Problems& problems) {
  size_t before = problems.size();
  File file;
  if (!ReadRecords(path, bytes, file, problems)) return false;
  text = ToJson(file, JsonPlace{path, problems, ""}).dump(2) + "\n";
  return problems.size() == before;
}

template <class File, File (*FromScript)(const std::string&, const std::string&, Problems&)>
bool CompileScript(const std::string& path, const std::string& text, std::vector<uint8_t>& bytes, Problems& problems) {
  size_t before = problems.size();
  File file = FromScript(text, path, problems);
  return Lay(file, path, before, bytes, problems);
}

template <class File, std::string (*ToScript)(const File&, const std::string&, Problems&)>
bool DecompileScript(const std::string& path, const std::vector<uint8_t>& bytes, std::string& text, Problems& problems) {
  size_t before = problems.size();
  File file;
  if (!ReadRecords(path, bytes, file, problems)) return false;
  text = ToScript(file, path, problems);
  return problems.size() == before;
}

// A stage from a Tiled map in either of Tiled's formats, read by `parse` into
// the shape of its JSON format.
template <bool (*Parse)(const std::string&, const std::string&, Problems&, Json&)>
bool CompileStage(const std::string& path, const std::string& text, std::vector<uint8_t>& bytes, Problems& problems) {
  size_t before = problems.size();
  Json map;
  if (!Parse(text, path, problems, map)) return false;
  std::string directory = std::filesystem::path(path).parent_path().string();
  StageDef stage = StageFromTiled(map, directory.empty() ? "." : directory, JsonPlace{path, problems, ""});
  return Lay(stage, path, before, bytes, problems);
}

// Tiled writes tile data on one line per map row; so do we, to keep maps readable.
std::string DumpTiledMap(Json map) {
  std::vector<std::string> rows;
  for (auto& layer : map["layers"]) {
    if (!layer.contains("data")) continue;
    size_t width = layer["width"].get<size_t>();
    std::string data = "[";
    for (size_t i = 0; i < layer["data"].size(); ++i) {
      data += (i == 0 ? "\n        " : i % width == 0 ? ",\n        " : ",") + layer["data"][i].dump();
    }
    data += layer["data"].empty() ? "]" : "\n      ]";
    layer["data"] = "@tile-rows-" + std::to_string(rows.size()) + "@";
    rows.push_back(data);
  }
  std::string text = map.dump(2);
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string marker = "\"@tile-rows-" + std::to_string(i) + "@\"";
    text.replace(text.find(marker), marker.size(), rows[i]);
  }
  return text + "\n";
}

bool DecompileStage(const std::string& path, const std::vector<uint8_t>& bytes, std::string& text, Problems& problems) {
  size_t before = problems.size();
  StageDef stage;
  if (!ReadRecords(path, bytes, stage, problems)) return false;
  std::string name = std::filesystem::path(path).stem().string();
  std::string image = "graphic/stage/stage" + name.substr(std::string("ActStage").size()) + "_mapchip.bmp";
  text = DumpTiledMap(StageToTiled(stage, image, JsonPlace{path, problems, ""}));
  return problems.size() == before;
}

const ContentFormat Formats[] = {
    {"CmnFileDat", false, ".json", CompileJson<CommonFileTable, CommonFileTableFromJson>,
     DecompileJson<CommonFileTable, CommonFileTableToJson>},
    {"ActPlayer", false, ".json", CompileJson<ActorFile, ActorFileFromJson>, DecompileJson<ActorFile, ActorFileToJson>},
    {"ActEnemy", false, ".json", CompileJson<ActorFile, ActorFileFromJson>, DecompileJson<ActorFile, ActorFileToJson>},
    {"ActGimmick", false, ".json", CompileJson<GimmickFile, GimmickFileFromJson>,
     DecompileJson<GimmickFile, GimmickFileToJson>},
    {"ActGimmickMove", false, ".json", CompileJson<GimmickMoveFile, GimmickMoveFileFromJson>,
     DecompileJson<GimmickMoveFile, GimmickMoveFileToJson>},
    {"ActEffect", false, ".json", CompileJson<EffectFile, EffectFileFromJson>,
     DecompileJson<EffectFile, EffectFileToJson>},
    {"ActEvent", false, ".txt", CompileScript<EventFile, EventFileFromScript>,
     DecompileScript<EventFile, EventFileToScript>},
    {"ActStage", true, ".tmj", CompileStage<ParseJson>, DecompileStage},
    // Tiled's XML maps compile the same; a stage decompiles to the JSON map above.
    {"ActStage", true, ".tmx", CompileStage<ParseTiledXml>, DecompileStage},
    {"AdvScenario", true, ".txt", CompileScript<ScenarioDef, ScenarioFromScript>,
     DecompileScript<ScenarioDef, ScenarioToScript>},
};

// A stage index as the game writes it: decimal digits without leading zeros.
bool IsStageIndex(const std::string& text) {
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

const ContentFormat* FormatOf(const std::string& fileName, const std::string& extension) {
  if (fileName.size() < extension.size() || fileName.substr(fileName.size() - extension.size()) != extension) {
    return nullptr;
  }
  std::string stem = fileName.substr(0, fileName.size() - extension.size());
  for (const ContentFormat& format : Formats) {
    if (extension != ".dat" && extension != format.extension) continue;
    std::string head = format.stem;
    if (format.numbered ? stem.rfind(head, 0) == 0 && IsStageIndex(stem.substr(head.size())) : stem == head) {
      return &format;
    }
  }
  return nullptr;
}

bool IsStoryText(const std::string& fileName) {
  return FormatOf(fileName, ".txt") != nullptr;  // the scripts are exactly the texts with words
}

std::string SourceExtension(const ContentFormat& format) { return format.extension; }

bool CompileSource(const ContentFormat& format, const std::string& path, const std::string& text,
                   std::vector<uint8_t>& bytes, Problems& problems) {
  // The readers check the kind of every value they use; one they missed (a
  // string where Tiled writes a number, say) is still a mistake in the file,
  // named as one, never the end of the tool.
  try {
    return format.compile(path, text, bytes, problems);
  } catch (const std::exception& e) {
    problems.Add(path, std::string("a value of the wrong kind: ") + e.what());
    return false;
  }
}

bool DecompileBytes(const ContentFormat& format, const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& text, Problems& problems) {
  return format.decompile(path, bytes, text, problems);
}
