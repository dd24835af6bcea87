// Compiling a mod: a source folder laid out like the game's content (a
// mod.json, definition sources under data/, pictures and sounds as files under
// the game's own paths) into a mod folder the game lays over its files:
//
//   SRC/mod.json                  -> OUT/mod.json (checked)
//   SRC/data/<source>             -> OUT/data/<definition>.dat (and data/<language>/)
//   SRC/graphic/..., sound/..., ... -> OUT/... as they are
//
// Every file must replace one of the game's, except a new picture or sound
// that one of the mod's definitions names; a story text must come in every
// language the game has it in. Nothing is written while there is a mistake.
#pragma once

#include <string>

#include "mod_manifest.h"
#include "problems.h"

struct ModCompile {
  std::string sourceDir;
  std::string outDir;
  std::string gameDir;      // the game tree the mod is checked against
  std::string gameVersion;  // the version a manifest's "game_version" must name
};

// Compiles the mod, reporting every mistake; the count of files written in `written`.
bool CompileMod(const ModCompile& request, Problems& problems, size_t& written);
