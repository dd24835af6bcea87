/*
 * Turns a mod's source folder into a mod folder in two phases: the checks gather their problems in
 * one shared list, and writing starts only if that list is empty. The definitions are compiled in
 * memory before the other files are judged, because a new picture or sound is accepted only when
 * its name is found in the compiled bytes. Names of copied files are relative to the game's root
 * and names of definitions to its data folder, so the same name serves for the lookup in the game
 * and for the place in the output.
 */
#include "mod_compile.h"

#include <algorithm>
#include <filesystem>

#include "content_compile.h"
#include "content_formats.h"
#include "game_files.h"
#include "language_folders.h"

namespace fs = std::filesystem;

namespace {

const char* const ManifestName = "mod.json";
const char* const DataFolder = "data";

// A file of the mod that goes into the output as it is.
struct CopiedFile {
  fs::path source;
  std::string name;  // game-relative, with "/" separators
};

// On Windows the native separator is a backslash; the generic form gives "sound/a.ogg" on every
// platform, as the prefix test and the name search below need it.
std::string Slashed(const fs::path& path) { return path.generic_string(); }

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with("."); }

// Every file under the mod's folders but data/ (compiled) and hidden ones
// (version control, editors' backups); files at the top, but the manifest, are notes.
std::vector<CopiedFile> ListCopiedFiles(const fs::path& sourceDir, Problems& problems) {
  std::vector<CopiedFile> files;
  std::error_code error;
  for (const auto& top : fs::directory_iterator(sourceDir, error)) {
    if (!top.is_directory() || IsHidden(top.path()) || top.path().filename() == DataFolder) continue;
    auto walk = fs::recursive_directory_iterator(top.path(), error);
    for (auto entry = walk; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (IsHidden(entry->path())) {
        // Skipping the entry alone would still descend into the folder, and the files inside a
        // hidden folder need not have hidden names themselves.
        if (entry->is_directory()) entry.disable_recursion_pending();
        continue;
      }
      if (entry->is_regular_file()) files.push_back({entry->path(), Slashed(entry->path().lexically_relative(sourceDir))});
    }
  }
  if (error) problems.Add(sourceDir.string(), "cannot be listed: " + error.message());
  // A directory walk has no promised order; sorting by name keeps the messages and the copying in
  // the same order from run to run.
  std::sort(files.begin(), files.end(), [](const CopiedFile& a, const CopiedFile& b) { return a.name < b.name; });
  return files;
}

// The source a compiled definition came from, for messages.
std::string SourceOf(const fs::path& dataDir, const std::string& compiledName) {
  // Only the extension changes, so a language folder stays in the path: "en/AdvScenario3.dat"
  // becomes data/en/AdvScenario3 and is found as data/en/AdvScenario3.txt.
  const fs::path stem = dataDir / fs::path(compiledName).replace_extension();
  for (const char* extension : {".json", ".tmj", ".tmx", ".txt"}) {
    if (fs::exists(fs::path(stem).replace_extension(extension))) return fs::path(stem).replace_extension(extension).string();
  }
  // With no source found, the message still gets a place: the compiled name under the data folder.
  return (dataDir / compiledName).string();
}

// The language folders of the game's data ("en").
std::vector<std::string> GameLanguages(const std::string& gameDir) {
  std::vector<std::string> languages;
  std::error_code error;
  // A folder that cannot be listed gives no entries, so no languages and no demand for
  // translations.
  for (const auto& entry : fs::directory_iterator(fs::path(gameDir) / DataFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && IsLanguageFolderName(name)) languages.push_back(name);
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

bool Compiled(const std::vector<CompiledFile>& files, const std::string& name) {
  return std::any_of(files.begin(), files.end(), [&](const CompiledFile& file) { return file.name == name; });
}

// Each definition replaces one of the game's; a story text the game has in a
// language must be given in that language too, or its players would read the
// game's old words over the mod's new pages.
void CheckDefinitions(const ModCompile& request, const std::vector<CompiledFile>& files, Problems& problems) {
  const fs::path dataDir = fs::path(request.sourceDir) / DataFolder;
  const std::vector<std::string> languages = GameLanguages(request.gameDir);
  for (const CompiledFile& file : files) {
    const std::string gamePath = std::string(DataFolder) + "/" + file.name;
    if (!GameHasFile(request.gameDir, gamePath)) {
      problems.Add(SourceOf(dataDir, file.name), "the game has no " + gamePath + " to replace");
      continue;
    }
    if (file.name.find('/') != std::string::npos) continue;  // a translation itself
    for (const std::string& language : languages) {
      const std::string translated = language + "/" + file.name;
      // For "AdvScenario1.dat" and "en", this looks for data/en/AdvScenario1.dat in the game and
      // for "en/AdvScenario1.dat" among the mod's compiled files. A definition that the game has
      // only in its shared folder fails the first test and needs no translation.
      if (GameHasFile(request.gameDir, std::string(DataFolder) + "/" + translated) && !Compiled(files, translated)) {
        const std::string source = fs::path(SourceOf(dataDir, file.name)).filename().string();
        problems.Add(SourceOf(dataDir, file.name), "the game has this text in \"" + language + "\" too; give the mod's as " +
                                                       (dataDir / language / source).string());
      }
    }
  }
}

// Whether one of the mod's definitions names the file: by its path, without
// its extension (as scripts name pictures), or a sound by its bare name.
bool NamedByDefinitions(const std::vector<CompiledFile>& files, const std::string& name) {
  // "sound/se/jump.ogg" is searched for in three forms: as it is, as "sound/se/jump" and as
  // "se/jump". The 6 below is the length of "sound/".
  std::vector<std::string> forms{name};
  const std::string bare = fs::path(name).replace_extension().generic_string();
  forms.push_back(bare);
  if (bare.starts_with("sound/")) forms.push_back(bare.substr(6));
  for (const CompiledFile& file : files) {
    // The view carries its own length, so the search runs on past zero bytes within the
    // definition.
    const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    for (const std::string& form : forms) {
      // A whole name: the bytes around it are not part of a longer name.
      for (size_t at = bytes.find(form); at != std::string_view::npos; at = bytes.find(form, at + 1)) {
        // A "/" may stand before the name but not after it. Searching for "se/jump", the bytes
        // "se/jump2" are found but end in "2", so the search goes on one byte further and may
        // still find the whole name later.
        const size_t end = at + form.size();
        const bool startsName = at == 0 || bytes[at - 1] == '\0' || bytes[at - 1] == '/';
        const bool endsName = end == bytes.size() || bytes[end] == '\0';
        if (startsName && endsName) return true;
      }
    }
  }
  return false;
}

void CheckCopiedFiles(const ModCompile& request, const std::vector<CopiedFile>& copied,
                      const std::vector<CompiledFile>& compiled, Problems& problems) {
  for (const CopiedFile& file : copied) {
    if (GameHasFile(request.gameDir, file.name) || NamedByDefinitions(compiled, file.name)) continue;
    problems.Add(file.source.string(), "the game has no " + file.name +
                                           " and none of the mod's definitions names it; a mod's file replaces the "
                                           "game's of the same path (check the folders and the letter case)");
  }
}

void CheckManifest(const ModCompile& request, Problems& problems) {
  const fs::path path = fs::path(request.sourceDir) / ManifestName;
  if (!fs::is_regular_file(path)) {
    problems.Add(path.string(), "missing; a mod names itself in mod.json (\"id\", \"name\", \"version\", "
                                "\"description\", \"game_version\")");
    return;
  }
  std::string text;
  ModManifest manifest;
  if (!ReadSourceText(path.string(), text, problems)) return;
  // The result is not needed, since the mistakes are already in the list. A manifest with a bad id
  // still has its game version filled in, so that is compared too; an empty version has been
  // reported by the reader and is passed over.
  ReadModManifest(text, path.string(), manifest, problems);
  if (!manifest.gameVersion.empty() && !ModFitsGameVersion(manifest.gameVersion, request.gameVersion)) {
    problems.Add(path.string() + ": game_version",
                 "\"" + manifest.gameVersion + "\" is not this game's version, \"" + request.gameVersion +
                     "\" (a mod plays on a game of the same major and minor version)");
  }
}

// The output folder is made anew: a file left from an earlier compile would
// go on replacing the game's. Only an empty folder or an earlier mod is cleared.
bool PrepareOutput(const ModCompile& request, Problems& problems) {
  std::error_code error;
  // The output folder may not exist yet. The weak form resolves links and ".." in the part that
  // does exist, so both paths can be compared as text.
  const fs::path out = fs::weakly_canonical(request.outDir, error);
  const fs::path source = fs::weakly_canonical(request.sourceDir, error);
  const std::string relative = Slashed(out.lexically_relative(source));
  // With sources in /m/src, an output of /m/src/build gives "build" and is refused, as is /m/src
  // itself, which gives "."; /m/out gives "../out" and passes. An empty result means that no
  // relative path exists, as between two Windows drives.
  if (relative == "." || (!relative.empty() && !relative.starts_with(".."))) {
    problems.Add(request.outDir, "lies inside the mod's sources " + request.sourceDir + "; name a folder outside it");
    return false;
  }
  if (fs::exists(out, error)) {
    if (!fs::is_directory(out, error)) {
      problems.Add(request.outDir, "is a file, not a folder");
      return false;
    }
    // A mod.json at the top is the mark of an earlier mod; this test must stay ahead of the
    // clearing below.
    if (!fs::is_empty(out, error) && !fs::exists(out / ManifestName, error)) {
      problems.Add(request.outDir, "holds files and is no compiled mod; name a new or empty folder");
      return false;
    }
    for (const auto& entry : fs::directory_iterator(out, error)) fs::remove_all(entry.path(), error);
  }
  fs::create_directories(out, error);
  if (error) problems.Add(request.outDir, "cannot be made: " + error.message());
  return !error;
}

}  // namespace

bool CompileMod(const ModCompile& request, Problems& problems, size_t& written) {
  written = 0;
  if (!fs::is_directory(request.sourceDir)) {
    problems.Add(request.sourceDir, "is not a folder");
    return false;
  }
  if (!HoldsGameTree(request.gameDir)) {
    // An empty folder name would leave the message without a place, so the option itself is named
    // instead.
    problems.Add(request.gameDir.empty() ? "--game" : request.gameDir,
                 "holds no game (no data/CmnFileDat.dat); name the game's folder with --game DIR");
    return false;
  }
  // From here on mistakes are collected without returning, so one run reports those of the
  // manifest, the definitions and the copied files together.
  CheckManifest(request, problems);
  const fs::path dataDir = fs::path(request.sourceDir) / DataFolder;
  std::vector<CompiledFile> compiled;
  // The data folder may be missing: a mod of pictures and sounds alone has no definitions, and
  // then each of its files must replace one of the game's.
  if (fs::is_directory(dataDir)) compiled = CompileSourceFolder(dataDir.string(), problems);
  const std::vector<CopiedFile> copied = ListCopiedFiles(request.sourceDir, problems);
  CheckDefinitions(request, compiled, problems);
  CheckCopiedFiles(request, copied, compiled, problems);
  // The order matters: PrepareOutput clears the folder, so it runs only after the checks have
  // passed, and a mod with mistakes leaves the earlier output as it was.
  if (!problems.empty() || !PrepareOutput(request, problems)) return false;

  const fs::path out(request.outDir);
  std::error_code error;
  // Without an overwrite option, copying onto an existing file is an error; the copies rely on the
  // folder having just been emptied.
  fs::copy_file(fs::path(request.sourceDir) / ManifestName, out / ManifestName, error);
  if (error) problems.Add((out / ManifestName).string(), "cannot be written: " + error.message());
  WriteCompiledFiles(compiled, (out / DataFolder).string(), problems);
  for (const CopiedFile& file : copied) {
    // This error is not looked at here: if the folder could not be made, the copy into it fails as
    // well and sets the error that is reported.
    fs::create_directories((out / file.name).parent_path(), error);
    fs::copy_file(file.source, out / file.name, error);
    if (error) problems.Add((out / file.name).string(), "cannot be written: " + error.message());
  }
  // The 1 is the manifest. The sum is taken from the lists and not from the writes that succeeded,
  // so it is to be read only when the result is true.
  written = 1 + compiled.size() + copied.size();
  return problems.empty();
}
