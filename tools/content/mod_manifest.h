// A mod's manifest, mod.json, as the compiler checks it: the game's own reader
// (core/mod_manifest.h) decides what a manifest may hold, and the compiler
// names each mistake by its key, as it does in every other source.
//
//   {"id": "sample", "name": "Sample", "version": "1.0", "description": "...", "game_version": "1.0.0"}
//
// "note" is free for comments; any other key the game does not know is
// reported, since a misspelt key would otherwise be left out unseen.
#pragma once

#include <string>

#include "core/mod_manifest.h"
#include "problems.h"

// Reads the manifest text found at `file`; false (with every mistake reported)
// when it is not one the game would take.
bool ReadModManifest(const std::string& text, const std::string& file, ModManifest& manifest, Problems& problems);
