// tessaroon-content: builds the game's definition files from their readable
// sources, checks sources, and turns definition files back into sources.
//
//   tessaroon-content compile SRC_DIR OUT_DIR   every source in SRC_DIR -> OUT_DIR/*.dat, and the
//                                               story texts of SRC_DIR/<language> -> OUT_DIR/<language>/
//   tessaroon-content check SRC_DIR             report every mistake, write nothing
//   tessaroon-content decompile FILE            FILE (a .dat) -> its source on stdout
//
// Exit code 0 on success, 1 when there were mistakes, 2 on a wrong command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <sstream>

#include "content_formats.h"
#include "defs/byte_io.h"
#include "language_folders.h"

namespace fs = std::filesystem;

namespace {

struct CompiledFile {
  std::string name;  // the output file name, e.g. "ActStage0.dat" or "en/AdvScenario0.dat"
  std::vector<uint8_t> bytes;
};

bool ReadText(const std::string& path, std::string& text, Problems& problems) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in) {
    problems.Add(path, "cannot be read");
    return false;
  }
  text = buffer.str();
  return true;
}

bool IsSourceExtension(const std::string& extension) {
  return extension == ".json" || extension == ".tmj" || extension == ".tmx" || extension == ".txt";
}

// The files directly in a folder, and the language folders in it, each sorted.
struct FolderListing {
  std::vector<fs::path> files;
  std::vector<fs::path> languages;
};

FolderListing ListFolder(const fs::path& dir, Problems& problems) {
  FolderListing listing;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file()) listing.files.push_back(entry.path());
    if (entry.is_directory() && IsLanguageFolderName(entry.path().filename().string())) {
      listing.languages.push_back(entry.path());
    }
  }
  if (error) problems.Add(dir.string(), "cannot be listed: " + error.message());
  std::sort(listing.files.begin(), listing.files.end());
  std::sort(listing.languages.begin(), listing.languages.end());
  return listing;
}

// Whether a source may stand in the folder being compiled, reporting it when not.
using SourceRule = bool (*)(const fs::path& path, const ContentFormat* format, Problems& problems);

bool SharedSource(const fs::path& path, const ContentFormat* format, Problems& problems) {
  if (format) return true;
  problems.Add(path.string(), "not a definition source name; expected CmnFileDat, ActPlayer, ActEnemy, "
                              "ActGimmick, ActGimmickMove, ActEffect (.json), ActStage<n> (.tmj or .tmx), ActEvent "
                              "or AdvScenario<n> (.txt)");
  return false;
}

bool TranslatedSource(const fs::path& path, const ContentFormat* format, Problems& problems) {
  if (format && IsStoryText(path.filename().string())) return true;
  problems.Add(path.string(), "not a story text; a language folder holds only AdvScenario<n>.txt and ActEvent.txt, "
                              "every other definition is shared by all languages");
  return false;
}

// Compiles the sources among `files` into definition files named `prefix` + stem
// + ".dat"; files of other kinds (tilesets, notes) are left alone.
std::vector<CompiledFile> CompileFiles(const std::vector<fs::path>& files, const std::string& prefix,
                                       SourceRule allowed, Problems& problems) {
  std::vector<CompiledFile> compiled;
  std::map<std::string, fs::path> sourceOf;  // by the definition file each source makes
  for (const fs::path& path : files) {
    std::string extension = path.extension().string();
    if (!IsSourceExtension(extension)) continue;
    const ContentFormat* format = FormatOf(path.filename().string(), extension);
    if (!allowed(path, format, problems)) continue;
    CompiledFile file{prefix + path.stem().string() + ".dat", {}};
    // A map saved in both of Tiled's formats: which one is meant cannot be told.
    const auto [earlier, first] = sourceOf.emplace(file.name, path);
    if (!first) {
      problems.Add(path.string(), "makes " + file.name + " as " + earlier->second.filename().string() +
                                      " does; keep one of the two");
      continue;
    }
    std::string text;
    if (ReadText(path.string(), text, problems) && CompileSource(*format, path.string(), text, file.bytes, problems)) {
      compiled.push_back(std::move(file));
    }
  }
  return compiled;
}

// Compiles every source of `sourceDir` and the story texts of its language
// folders, which go into output folders of the same name.
std::vector<CompiledFile> CompileAll(const std::string& sourceDir, Problems& problems) {
  const FolderListing shared = ListFolder(sourceDir, problems);
  std::vector<CompiledFile> compiled = CompileFiles(shared.files, "", SharedSource, problems);
  for (const fs::path& language : shared.languages) {
    const FolderListing translated = ListFolder(language, problems);
    std::vector<CompiledFile> texts =
        CompileFiles(translated.files, language.filename().string() + "/", TranslatedSource, problems);
    std::move(texts.begin(), texts.end(), std::back_inserter(compiled));
    CheckTranslations(sourceDir, language, problems);
  }
  return compiled;
}

int Report(const Problems& problems) {
  for (const auto& line : problems.list) std::fprintf(stderr, "%s\n", line.c_str());
  if (!problems.empty()) std::fprintf(stderr, "%zu problem(s)\n", problems.size());
  return problems.empty() ? 0 : 1;
}

int Compile(const std::string& sourceDir, const std::string& outDir) {
  Problems problems;
  std::vector<CompiledFile> compiled = CompileAll(sourceDir, problems);
  if (!problems.empty()) return Report(problems);  // nothing is written from sources with mistakes
  std::error_code error;
  fs::create_directories(outDir, error);
  for (const CompiledFile& file : compiled) {
    const fs::path target = fs::path(outDir) / file.name;
    fs::create_directories(target.parent_path(), error);  // a language's own folder
    std::string message;
    if (!WriteWholeFile(target.string(), file.bytes, message)) problems.Add(outDir, message);
  }
  return Report(problems);
}

int Check(const std::string& sourceDir) {
  Problems problems;
  std::vector<CompiledFile> compiled = CompileAll(sourceDir, problems);
  if (problems.empty()) std::printf("%zu definition source(s) checked, no problems\n", compiled.size());
  return Report(problems);
}

int Decompile(const std::string& path) {
  Problems problems;
  fs::path file(path);
  const ContentFormat* format = FormatOf(file.filename().string(), ".dat");
  if (!format) {
    problems.Add(path, "not a definition file name; expected CmnFileDat, ActPlayer, ActEnemy, ActGimmick, "
                       "ActGimmickMove, ActEffect, ActEvent, ActStage<n> or AdvScenario<n> with .dat");
    return Report(problems);
  }
  std::vector<uint8_t> bytes;
  std::string error, text;
  if (!ReadWholeFile(path, bytes, error)) {
    problems.Add(path, "cannot be read");
    return Report(problems);
  }
  if (DecompileBytes(*format, path, bytes, text, problems)) std::fwrite(text.data(), 1, text.size(), stdout);
  return Report(problems);
}

const char* const UsageText =
    "usage: tessaroon-content compile SRC_DIR OUT_DIR\n"
    "       tessaroon-content check SRC_DIR\n"
    "       tessaroon-content decompile FILE.dat\n"
    "Compiles the game's JSON, Tiled and script sources into its definition files,\n"
    "checks sources without writing, or turns a definition file back into source.\n"
    "The story texts of a language folder (SRC_DIR/en) go into OUT_DIR/en.\n";

int Usage() {
  std::fputs(UsageText, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 2 && args[0] == "check") return Check(args[1]);
  if (args.size() == 2 && args[0] == "decompile") return Decompile(args[1]);
  return Usage();
}
