// Checking a mod folder before its files are laid over the game's: its
// mod.json, the game version it was made for, its data files (each one read
// as the game would read it) and links that lead out of the folder. A mod that
// fails is left out whole, with one line that names the mod and the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mod_manifest.h"

// Reads and checks the mod in `dir` for the game `gameVersion`. False with
// `error` naming the file and what is wrong ("mod.json: \"id\" is missing").
bool CheckModFolder(const std::string& dir, const std::string& gameVersion, ModManifest& manifest,
                    std::string& error);

// Reads the data file `bytes` at `path` ("data/ActStage3.dat", named so in
// `error`) with the reader the game uses for its file name. True for a name
// the game does not read.
bool DataFileReads(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
