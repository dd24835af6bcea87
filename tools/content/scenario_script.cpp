// The scenario script: "page" starts a page; "background", "face", "music"
// and "sound" name its pictures and sounds (at most once each), "stand X Y
// MIRROR NAME" adds a standing picture, "text" gives the message.
#include <algorithm>

#include "key_names.h"
#include "script_lines.h"
#include "script_sources.h"

namespace {

// Gives the page field that a keyword fills, as a pointer to member, so that reading and writing
// share one table of keywords. Null means that the keyword names no such field; "page" and "stand"
// are among those, so the reader handles them before asking.
std::string ScenarioPage::*NameSlot(const std::string& keyword) {
  if (keyword == "background") return &ScenarioPage::background;
  if (keyword == "face") return &ScenarioPage::face;
  if (keyword == "music") return &ScenarioPage::music;
  if (keyword == "sound") return &ScenarioPage::sound;
  if (keyword == "text") return &ScenarioPage::text;
  return nullptr;
}

// The order in which a page's names are written. Each entry must be known to NameSlot, since the
// writer uses the slot without testing for null. "text" is left out because it is written last,
// and even when empty.
const char* const PageKeywords[] = {"background", "face", "music", "sound"};

StandEntry StandFrom(const ScriptLine& line, const std::string& file, Problems& problems) {
  StandEntry stand;
  std::vector<std::string> words = SplitWords(line.rest, 4);
  // The count is tested first, so the four words exist when they are parsed. Parsing stops at the
  // first bad number: "stand 10 x 0 NAME" is reported, and the entry comes back without its name.
  if (words.size() != 4 || !ParseInt32(words[0], stand.x) || !ParseInt32(words[1], stand.y) ||
      !ParseInt32(words[2], stand.mirror)) {
    problems.Add(ScriptPlace(file, line), "expected \"stand X Y MIRROR NAME\"");
    return stand;
  }
  stand.name = ScriptText(words[3], file, line, problems);
  return stand;
}

}  // namespace

ScenarioDef ScenarioFromScript(const std::string& text, const std::string& file, Problems& problems) {
  ScenarioDef scenario;
  std::vector<std::string> given;  // keywords already used on the current page
  for (const ScriptLine& line : SplitScript(text)) {
    if (line.keyword == "page") {
      scenario.pages.emplace_back();
      given.clear();
      continue;
    }
    if (scenario.pages.empty()) {
      // Without a page there is nowhere to put the contents, and the call to back() below needs at
      // least one.
      problems.Add(ScriptPlace(file, line), "expected \"page\" before the page's contents");
      continue;
    }
    ScenarioPage& page = scenario.pages.back();
    if (line.keyword == "stand") {
      page.stands.push_back(StandFrom(line, file, problems));
    } else if (auto slot = NameSlot(line.keyword)) {
      // The keywords are remembered by name instead of testing the slot for emptiness, so one
      // given with an empty value counts as well. A repeated keyword is reported and its later
      // value replaces the earlier one.
      if (std::find(given.begin(), given.end(), line.keyword) != given.end()) {
        problems.Add(ScriptPlace(file, line), "\"" + line.keyword + "\" given twice on one page");
      }
      given.push_back(line.keyword);
      page.*slot = ScriptText(line.rest, file, line, problems);
      // Only the message text is checked for key names, and as it stands in the script, not as
      // ScriptText returned it.
      if (line.keyword == "text") CheckKeyNames(line.rest, file, line, problems);
    } else {
      problems.Add(ScriptPlace(file, line), "unknown keyword \"" + line.keyword +
                                                "\"; expected page, background, face, music, sound, stand or text");
    }
  }
  return scenario;
}

std::string ScenarioToScript(const ScenarioDef& scenario, const std::string& file, Problems& problems) {
  std::string out = "# Story scene. Each \"page\" sets its background, face, music and sound (names without\n"
                    "# extension; left out = none), its standing pictures (\"stand X Y MIRROR NAME\", later ones\n"
                    "# on top) and its message text ('@' or '$' breaks the line).\n";
  for (size_t p = 0; p < scenario.pages.size(); ++p) {
    const ScenarioPage& page = scenario.pages[p];
    // Pages are counted from 0 in messages, so the first is "page 0".
    std::string where = file + ": page " + std::to_string(p);
    out += "\npage\n";
    for (const char* keyword : PageKeywords) {
      // An empty field is written by leaving its line out; the reader starts each page afresh, so
      // nothing carries over from the page before.
      if (!(page.*NameSlot(keyword)).empty()) {
        out += std::string(keyword) + " " + ScriptOut(page.*NameSlot(keyword), where, problems) + "\n";
      }
    }
    // The list order is kept because it decides which picture lies on top.
    for (const StandEntry& stand : page.stands) {
      out += "stand " + std::to_string(stand.x) + " " + std::to_string(stand.y) + " " + std::to_string(stand.mirror) +
             " " + ScriptOut(stand.name, where, problems) + "\n";
    }
    out += page.text.empty() ? "text\n" : "text " + ScriptOut(page.text, where, problems) + "\n";
  }
  return out;
}
