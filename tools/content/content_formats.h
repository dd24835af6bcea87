// Which definition file a name stands for, and how one file is compiled from
// its source or decompiled back into it.
//
//   CmnFileDat.json     -> CmnFileDat.dat        ActGimmick.json     -> ActGimmick.dat
//   ActPlayer.json      -> ActPlayer.dat         ActGimmickMove.json -> ActGimmickMove.dat
//   ActEnemy.json       -> ActEnemy.dat          ActEffect.json      -> ActEffect.dat
//   ActStage<n>.tmj     -> ActStage<n>.dat       ActEvent.txt        -> ActEvent.dat
//   AdvScenario<n>.txt  -> AdvScenario<n>.dat
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "problems.h"

struct ContentFormat;

// The format of a file named `fileName` (a path's last part) with extension
// `extension` (".json", ".tmj", ".txt" or ".dat"); null when there is none.
const ContentFormat* FormatOf(const std::string& fileName, const std::string& extension);

// True for the story texts (AdvScenario<n>.txt, ActEvent.txt): the sources
// that hold words, and so the only ones a language folder translates.
bool IsStoryText(const std::string& fileName);

// The source extension of a format (".json", ".tmj" or ".txt").
std::string SourceExtension(const ContentFormat& format);

// Compiles the source text read from `path` into the definition file's bytes.
// False (with problems reported) when the source has mistakes.
bool CompileSource(const ContentFormat& format, const std::string& path, const std::string& text,
                   std::vector<uint8_t>& bytes, Problems& problems);

// Decompiles a definition file's bytes read from `path` into source text.
bool DecompileBytes(const ContentFormat& format, const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& text, Problems& problems);
