/*
 * Compiles a folder of definition sources into .dat files held in memory, then writes them out as
 * a separate step. The shared sources in the top folder come first, followed by each language
 * folder, whose results are named with the folder as prefix. A source is checked by extension, by
 * the folder's rule and for a clash of output names before it is read. Failures are gathered in
 * one Problems list, and the work goes on with the next file, so one pass can report several.
 */
#include "content_compile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "content_formats.h"
#include "defs/byte_io.h"
#include "language_folders.h"

namespace fs = std::filesystem;

bool ReadSourceText(const std::string& path, std::string& text, Problems& problems) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The input stream is tested, not the buffer: copying an empty file sets the buffer's fail bit
  // but leaves `in` good, so an empty source counts as read. On failure `text` is left unchanged.
  if (!in) {
    problems.Add(path, "cannot be read");
    return false;
  }
  text = buffer.str();
  return true;
}

namespace {

// The comparison is exact, so a name ending in .JSON is passed over without a report.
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
  // If the folder cannot be opened the loop is empty and the error is reported after it. Folders
  // that are not language folders are ignored.
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file()) listing.files.push_back(entry.path());
    if (entry.is_directory() && IsLanguageFolderName(entry.path().filename().string())) {
      listing.languages.push_back(entry.path());
    }
  }
  if (error) problems.Add(dir.string(), "cannot be listed: " + error.message());
  // directory_iterator gives no fixed order; sorting makes the order of results and reports
  // repeatable.
  std::sort(listing.files.begin(), listing.files.end());
  std::sort(listing.languages.begin(), listing.languages.end());
  return listing;
}

// Whether a source may stand in the folder being compiled, reporting it when not.
using SourceRule = bool (*)(const fs::path& path, const ContentFormat* format, Problems& problems);

// A rule must refuse a null format, because CompileFiles dereferences the format of whatever it
// lets through.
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
    // The extension is dropped, so ActStage1.tmj and ActStage1.tmx both make ActStage1.dat.
    CompiledFile file{prefix + path.stem().string() + ".dat", {}};
    // A map saved in both of Tiled's formats: which one is meant cannot be told.
    const auto [earlier, first] = sourceOf.emplace(file.name, path);
    // emplace keeps the earlier entry. With sorted input the .tmj is still compiled and the .tmx
    // is the one reported. The name is taken before the source is read, so the clash shows even if
    // the first one fails to compile.
    if (!first) {
      problems.Add(path.string(), "makes " + file.name + " as " + earlier->second.filename().string() +
                                      " does; keep one of the two");
      continue;
    }
    std::string text;
    // Bytes reach the result only when both steps succeed; a source that fails contributes no
    // file.
    if (ReadSourceText(path.string(), text, problems) && CompileSource(*format, path.string(), text, file.bytes, problems)) {
      compiled.push_back(std::move(file));
    }
  }
  return compiled;
}

}  // namespace

std::vector<CompiledFile> CompileSourceFolder(const std::string& sourceDir, Problems& problems) {
  const FolderListing shared = ListFolder(sourceDir, problems);
  // Shared files carry no prefix and so land directly in the output folder.
  std::vector<CompiledFile> compiled = CompileFiles(shared.files, "", SharedSource, problems);
  for (const fs::path& language : shared.languages) {
    const FolderListing translated = ListFolder(language, problems);
    std::vector<CompiledFile> texts =
        CompileFiles(translated.files, language.filename().string() + "/", TranslatedSource, problems);
    std::move(texts.begin(), texts.end(), std::back_inserter(compiled));
    // Runs once per language folder and reports into the same list; the texts already compiled
    // stay in the result whatever it finds.
    CheckTranslations(sourceDir, language, problems);
  }
  return compiled;
}


void WriteCompiledFiles(const std::vector<CompiledFile>& files, const std::string& outDir, Problems& problems) {
  std::error_code error;
  fs::create_directories(outDir, error);
  for (const CompiledFile& file : files) {
    const fs::path target = fs::path(outDir) / file.name;
    // A file name may contain a folder, as in a language prefix, and that folder has to exist
    // before the write.
    fs::create_directories(target.parent_path(), error);  // a language's own folder
    std::string message;
    // A failed write is recorded under outDir and the remaining files are still tried.
    if (!WriteWholeFile(target.string(), file.bytes, message)) problems.Add(outDir, message);
  }
}
