// "mod.json": what a mod says about itself. An object with the strings "id"
// (letters, digits, '-' and '_', at most 64: it names the mod's saved-files
// folder), "name", "version", "game_version" (the game version the mod was made
// for) and, optionally, "description". Keys the game does not know are ignored.
#pragma once

#include <string>

struct ModManifest {
    std::string id;
    std::string name;         // UTF-8, as the settings screen shows it
    std::string version;
    std::string description;
    std::string gameVersion;
};

inline constexpr const char* ModManifestFileName = "mod.json";
inline constexpr size_t MaxModIdLength = 64;

// Reads the text of a mod.json. False with `error` naming what is wrong.
bool ParseModManifest(const std::string& text, ModManifest& manifest, std::string& error);

// True for an id a mod may have (see above).
bool IsModId(const std::string& id);

// True when a mod made for `modGameVersion` ("1.0" or "1.0.3") plays on the
// game `gameVersion` ("1.0.0"): the same major and minor version.
bool ModFitsGameVersion(const std::string& modGameVersion, const std::string& gameVersion);
