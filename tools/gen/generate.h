// The generator runs: read every recipe of a folder, make its files, write them
// under an output folder. Recipes are independent, so they are made on several
// threads; results are kept in recipe order, so the output never depends on
// which thread finished first.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "gen/image_files.h"
#include "gen/mp3_encoder.h"

namespace gen {

struct OutputFile {
  std::string name;  // relative to the output folder, e.g. "graphic/system/Fade.bmp"
  Bytes bytes;
};

struct GenerateSettings {
  int threads = 2;
  int sampleRate = 44100;
  Mp3Settings mp3 = {};
};

// The recipe files of a folder: every *.json below it, sorted by path, except
// "palette.json" at its top (the shared ramps).
std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder);
std::vector<OutputFile> GeneratePictures(const std::filesystem::path& folder, const GenerateSettings& settings);
std::vector<OutputFile> GenerateSounds(const std::filesystem::path& folder, const GenerateSettings& settings);
std::vector<OutputFile> GenerateMusic(const std::filesystem::path& folder, const GenerateSettings& settings);
// pictures/, sounds/ and music/ of a content folder, whichever exist.
std::vector<OutputFile> GenerateAll(const std::filesystem::path& folder, const GenerateSettings& settings);
// Writes the files, making folders as needed; throws when two share a name or a
// file cannot be written.
void WriteOutputs(const std::filesystem::path& outFolder, const std::vector<OutputFile>& files);

}  // namespace gen
