/*
 * Pairs the story texts of the shared folder with those of one language folder by file name, and
 * hands each complete pair to the matcher for its kind. The names come from listing both folders
 * first, so a text present on one side only is reported without its contents being read.
 */
#include "language_folders.h"

#include <fstream>
#include <set>
#include <sstream>

#include "content_formats.h"
#include "translation_match.h"

namespace fs = std::filesystem;

namespace {

// The names of the story texts directly in `dir`.
std::set<std::string> StoryTexts(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && IsStoryText(name)) names.insert(name);
  }
  return names;  // a folder that cannot be listed is reported where it is compiled
}

ScriptSource ReadSource(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return {path.string(), text.str()};
}

}  // namespace

bool IsLanguageFolderName(const std::string& name) {
  // The length is tested first, so both letters exist when they are looked at: "en" passes, while
  // "EN", "e1" and "eng" do not.
  return name.size() == 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] >= 'a' && name[1] <= 'z';
}

void CheckTranslations(const fs::path& sharedDir, const fs::path& languageDir, Problems& problems) {
  const std::set<std::string> shared = StoryTexts(sharedDir), translated = StoryTexts(languageDir);
  // The union of both sides, so that a single sorted pass meets each name once, whichever folder
  // holds it.
  std::set<std::string> names = shared;
  names.insert(translated.begin(), translated.end());
  for (const std::string& name : names) {
    const fs::path sharedPath = sharedDir / name, translatedPath = languageDir / name;
    if (!shared.count(name)) {
      problems.Add(translatedPath.string(), "translates nothing: there is no shared " + sharedPath.string());
    } else if (!translated.count(name)) {
      problems.Add(sharedPath.string(), "has no translation " + translatedPath.string());
    } else if (name == "ActEvent.txt") {
      MatchEventTranslation(ReadSource(sharedPath), ReadSource(translatedPath), problems);
    } else {
      MatchScenarioTranslation(ReadSource(sharedPath), ReadSource(translatedPath), problems);
    }
  }
}
