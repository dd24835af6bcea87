// A mod's manifest, mod.json: who the mod is and which game it was made for.
//
//   {"id": "sample", "name": "Sample", "version": "1.0", "description": "...", "game_version": "1.0.0"}
//
// "id" names the mod in folders and settings: lower-case letters, digits, '.',
// '_' and '-', starting with a letter or digit, at most 64 characters. "name",
// "version" and "game_version" are non-empty strings, "description" a string
// (may be empty or left out); "note" is free for comments, any other key is an error.
#pragma once

#include <string>

#include "problems.h"

struct ModManifest {
  std::string id;
  std::string name;
  std::string version;
  std::string description;
  std::string gameVersion;
};

// Reads the manifest text found at `file`; false (with every mistake reported)
// when it is not one.
bool ReadModManifest(const std::string& text, const std::string& file, ModManifest& manifest, Problems& problems);

// True for an id as the manifest allows it.
bool IsModId(const std::string& id);
