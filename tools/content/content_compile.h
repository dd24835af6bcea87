// Compiling a folder of definition sources: every source in it, and the story
// texts of its language folders, into definition files in memory. The game's
// own content and a mod's both go through here, so a source compiles the same
// wherever it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "problems.h"

struct CompiledFile {
  std::string name;  // the output file name, e.g. "ActStage0.dat" or "en/AdvScenario0.dat"
  std::vector<uint8_t> bytes;
};

// Compiles every source of `sourceDir` and the story texts of its language
// folders (which go into output folders of the same name), reporting every
// mistake. Other files (tilesets, notes) and other folders are left alone.
std::vector<CompiledFile> CompileSourceFolder(const std::string& sourceDir, Problems& problems);

// Writes each file under `outDir`, making the folders it needs.
void WriteCompiledFiles(const std::vector<CompiledFile>& files, const std::string& outDir, Problems& problems);

// Reads a whole text file; false (reported) when it cannot be read.
bool ReadSourceText(const std::string& path, std::string& text, Problems& problems);
