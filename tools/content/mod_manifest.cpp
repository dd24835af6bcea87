#include "mod_manifest.h"

#include "json_fields.h"

namespace {

constexpr size_t LongestModId = 64;

bool IsIdCharacter(char c, bool first) {
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return !first && (c == '.' || c == '_' || c == '-');
}

// The string at `key`; reported when missing (if `required`), not a string, or
// empty (if `required`).
std::string ManifestText(const Json& object, const char* key, bool required, const JsonPlace& place) {
  const JsonPlace here = place.Key(key);
  const auto found = object.find(key);
  if (found == object.end()) {
    if (required) here.Fail("missing; expected a string");
    return {};
  }
  if (!found->is_string()) {
    here.Fail("expected a string");
    return {};
  }
  std::string value = found->get<std::string>();
  if (required && value.empty()) here.Fail("must not be empty");
  return value;
}

}  // namespace

bool IsModId(const std::string& id) {
  if (id.empty() || id.size() > LongestModId) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    if (!IsIdCharacter(id[i], i == 0)) return false;
  }
  return true;
}

bool ReadModManifest(const std::string& text, const std::string& file, ModManifest& manifest, Problems& problems) {
  const size_t before = problems.size();
  Json json;
  if (!ParseJson(text, file, problems, json)) return false;
  const JsonPlace place{file, problems, ""};
  if (!CheckKeySet(json, place, {"id", "name", "version", "description", "game_version"})) return false;
  manifest.id = ManifestText(json, "id", true, place);
  if (!manifest.id.empty() && !IsModId(manifest.id)) {
    place.Key("id").Fail("\"" + manifest.id +
                         "\" is not an id: use lower-case letters, digits, '.', '_' and '-', starting with a "
                         "letter or digit, at most 64 characters");
  }
  manifest.name = ManifestText(json, "name", true, place);
  manifest.version = ManifestText(json, "version", true, place);
  manifest.description = ManifestText(json, "description", false, place);
  manifest.gameVersion = ManifestText(json, "game_version", true, place);
  return problems.size() == before;
}
