/*
 * Checks a manifest twice: first key by key, so that a mistake is reported at its own key, then
 * with the game's own parser, which has the last word. The second check runs only when the first
 * has added no problem. The caller's manifest is filled by the first check and may be left partly
 * filled when the result is false.
 */
#include "mod_manifest.h"

#include "json_fields.h"

namespace {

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

bool ReadModManifest(const std::string& text, const std::string& file, ModManifest& manifest, Problems& problems) {
  // The list may already hold problems from elsewhere, so success is judged by whether it has
  // grown, not by whether it is empty.
  const size_t before = problems.size();
  Json json;
  if (!ParseJson(text, file, problems, json)) return false;
  const JsonPlace place{file, problems, ""};
  if (!CheckKeySet(json, place, {"id", "name", "version", "description", "game_version"})) return false;
  manifest.id = ManifestText(json, "id", true, place);
  // An empty id has already been reported as missing, empty or no string.
  if (!manifest.id.empty() && !IsModId(manifest.id)) {
    place.Key("id").Fail("\"" + manifest.id + "\" is not an id: use letters, digits, '-' and '_', at most " +
                         std::to_string(MaxModIdLength) + " characters");
  }
  manifest.name = ManifestText(json, "name", true, place);
  manifest.version = ManifestText(json, "version", true, place);
  manifest.description = ManifestText(json, "description", false, place);
  manifest.gameVersion = ManifestText(json, "game_version", true, place);
  if (problems.size() != before) return false;
  // Whatever else the game's reader refuses (a text too long, say).
  ModManifest asTheGameReadsIt;
  std::string error;
  if (!ParseModManifest(text, asTheGameReadsIt, error)) {
    problems.Add(file, error);
    return false;
  }
  return true;
}
