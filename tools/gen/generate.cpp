// Folder walking, recipe dispatch, parallel making and writing.
#include "gen/generate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "gen/picture_recipe.h"
#include "gen/picture_render.h"
#include "gen/song_recipe.h"
#include "gen/song_render.h"
#include "gen/sound_recipe.h"

namespace gen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  try {
    // The arguments after the input are no callback, exceptions on and comments ignored. The
    // parser knows only a stream, so the path is added to its message below.
    return json::parse(in, nullptr, true, true);  // comments allowed
  } catch (const json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// The file's shared groups join a recipe's own; a recipe's group of the same name
// wins. (A character's stand and face draw the same figure this way.)
void AddSharedGroups(const json& file, json& recipe) {
  if (!file.contains("groups") || !file["groups"].is_object() || !recipe.is_object()) return;
  // Indexing a recipe without "groups" inserts a null, which the next line turns into an object
  // ready to be filled.
  json& groups = recipe["groups"];
  if (groups.is_null()) groups = json::object();
  if (!groups.is_object()) return;  // the recipe reader names this mistake
  for (const auto& [name, parts] : file["groups"].items())
    if (!groups.contains(name)) groups[name] = parts;
}

// A recipe file holds one recipe object or a list of them under `listKey`; the
// file's own "ramps" and "groups" apply to all of its recipes.
std::vector<json> RecipesIn(const json& file, const char* listKey) {
  // Without the list the whole file is the recipe, and its ramps and groups are already where they
  // belong.
  if (!file.contains(listKey)) return {file};
  std::vector<json> recipes;
  // Taken by copy, since the shared parts are written into it. Ramps are all or nothing: a recipe
  // with its own "ramps" gets none of the file's, whereas groups are merged name by name.
  for (json recipe : file[listKey]) {
    if (file.contains("ramps") && recipe.is_object() && !recipe.contains("ramps")) recipe["ramps"] = file["ramps"];
    AddSharedGroups(file, recipe);
    recipes.push_back(std::move(recipe));
  }
  return recipes;
}

using Maker = std::function<std::vector<OutputFile>(const json& recipe)>;

// Runs `make` on every recipe with a few worker threads; results stay in recipe order.
std::vector<OutputFile> MakeAll(const std::vector<json>& recipes, const std::vector<std::string>& origins,
                                const Maker& make, int threads) {
  // Every recipe has its own slot, and each index is handed to one thread only, so the workers
  // write their results without a lock.
  std::vector<std::vector<OutputFile>> results(recipes.size());
  std::vector<std::string> errors(recipes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment claims the next recipe, so a slow one does not hold up the other
    // threads.
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      try {
        results[i] = make(recipes[i]);
      } catch (const std::exception& e) {
        // An exception leaving a thread's function would end the program, so its message is kept
        // and thrown after the joins. The remaining recipes are still made.
        errors[i] = origins[i] + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too: 4 threads means 3 in the pool, and
  // 1 or less means none.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // The first error in recipe order is the one thrown, so the report does not depend on which
  // thread failed first.
  for (const std::string& error : errors)
    if (!error.empty()) throw std::runtime_error(error);
  std::vector<OutputFile> files;
  for (auto& r : results)
    for (auto& f : r) files.push_back(std::move(f));
  return files;
}

// recipes and origins grow together: a file holding three recipes adds its path three times, so
// that origins[i] names the file of recipes[i] in an error.
std::vector<OutputFile> MakeFolder(const fs::path& folder, const char* listKey, const Maker& make, int threads) {
  std::vector<json> recipes;
  std::vector<std::string> origins;
  for (const fs::path& path : RecipeFiles(folder)) {
    for (json& recipe : RecipesIn(ReadJson(path), listKey)) {
      recipes.push_back(std::move(recipe));
      origins.push_back(path.string());
    }
  }
  return MakeAll(recipes, origins, make, threads);
}

}  // namespace

std::vector<fs::path> RecipeFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": not a folder");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Only the palette directly in the folder is shared data; a palette.json in a subfolder is
    // taken as a recipe.
    if (entry.path().parent_path() == folder && entry.path().filename() == "palette.json") continue;
    files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the outputs and the first reported error
  // the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<OutputFile> GeneratePictures(const fs::path& folder, const GenerateSettings& settings) {
  Palette palette;
  if (fs::exists(folder / "palette.json")) {
    json shared = ReadJson(folder / "palette.json");
    try {
      // A palette file must have "ramps", as at() throws without it; a folder with no palette file
      // works with an empty palette.
      palette = ParsePalette(shared.at("ramps"), {});
    } catch (const std::exception& e) {
      throw std::runtime_error((folder / "palette.json").string() + ": " + e.what());
    }
  }
  // Holding the palette by reference works because MakeFolder joins its threads before it returns.
  // One recipe may yield several files.
  Maker make = [&palette](const json& source) {
    std::vector<OutputFile> files;
    for (PictureFile& picture : RenderPicture(ParsePictureRecipe(source, palette)))
      files.push_back(OutputFile{picture.file, EncodePicture(picture.canvas, picture.file)});
    return files;
  };
  return MakeFolder(folder, "pictures", make, settings.threads);
}

// Sound effects are mono; songs are rendered in stereo.
static Channels Mono(std::vector<float> samples) { return Channels{std::move(samples), {}}; }

static OutputFile Mp3File(const std::string& name, const Channels& sound, int rate, const Mp3Settings& mp3) {
  Bytes bytes = EncodeMp3(sound, rate, mp3);
  // Empty output is how a failed encoding shows. The message names the output here, and MakeAll
  // puts the recipe file's path in front.
  if (bytes.empty()) throw std::runtime_error(name + ": the MP3 encoder failed");
  return OutputFile{name, std::move(bytes)};
}

std::vector<OutputFile> GenerateSounds(const fs::path& folder, const GenerateSettings& settings) {
  Maker make = [&settings](const json& source) {
    SoundRecipe recipe = ParseSoundRecipe(source);
    return std::vector<OutputFile>{
        Mp3File(recipe.file, Mono(RenderSound(recipe, settings.sampleRate)), settings.sampleRate, settings.mp3)};
  };
  return MakeFolder(folder, "sounds", make, settings.threads);
}

std::vector<OutputFile> GenerateMusic(const fs::path& folder, const GenerateSettings& settings) {
  Maker make = [&settings](const json& source) {
    SongRecipe recipe = ParseSongRecipe(source);
    return std::vector<OutputFile>{
        Mp3File(recipe.file, RenderSong(recipe, settings.sampleRate), settings.sampleRate, settings.mp3)};
  };
  return MakeFolder(folder, "songs", make, settings.threads);
}

// Each subfolder is optional, and testing for it first avoids the exception RecipeFiles throws for
// a missing folder. With none of them the list is empty.
std::vector<OutputFile> GenerateAll(const fs::path& folder, const GenerateSettings& settings) {
  std::vector<OutputFile> all;
  auto add = [&all](std::vector<OutputFile> files) {
    for (auto& f : files) all.push_back(std::move(f));
  };
  if (fs::is_directory(folder / "pictures")) add(GeneratePictures(folder / "pictures", settings));
  if (fs::is_directory(folder / "sounds")) add(GenerateSounds(folder / "sounds", settings));
  if (fs::is_directory(folder / "music")) add(GenerateMusic(folder / "music", settings));
  return all;
}

void WriteOutputs(const fs::path& outFolder, const std::vector<OutputFile>& files) {
  std::set<std::string> seen;
  // All names are compared before the first file is opened, so a duplicate stops the run with
  // nothing written.
  for (const OutputFile& f : files)
    if (!seen.insert(f.name).second) throw std::runtime_error("two recipes make \"" + f.name + "\"");
  for (const OutputFile& f : files) {
    // The name comes from a recipe, so it passes through CheckedOutputName before being joined to
    // the folder. A throw here leaves the files written earlier in place.
    fs::path path = outFolder / CheckedOutputName(f.name);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    // Opening is not tested separately: a failed open leaves the stream in its failed state, the
    // write then does nothing, and it is caught here.
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace gen
