// Pages, stages, events and lines are named by the script line that opens
// them in each file; pages and events are counted from 1, stages by the number
// their script gives them.
#include "translation_match.h"

#include <vector>

#include "script_lines.h"
#include "script_sources.h"

namespace {

// The script lines that open each stage and each of its events.
struct StageLines {
  // Both lists are indexed by a stage's position in the script, so events[s] belongs to stages[s];
  // the entries are script line numbers.
  std::vector<int> stages;
  std::vector<std::vector<int>> events;
};

StageLines LinesOfStages(const std::string& text) {
  StageLines lines;
  for (const ScriptLine& line : SplitScript(text)) {
    if (line.keyword == "stage") {
      lines.stages.push_back(line.number);
      // A stage without events still gets its empty list, which keeps the two vectors the same
      // length.
      lines.events.emplace_back();
    } else if (line.keyword == "event" && !lines.events.empty()) {
      // An event line before the first stage has no list to go into and is skipped.
      lines.events.back().push_back(line.number);
    }
  }
  return lines;
}

// The numbers of the script lines that start with `keyword`, in order.
std::vector<int> KeywordLines(const std::string& text, const std::string& keyword) {
  std::vector<int> numbers;
  for (const ScriptLine& line : SplitScript(text)) {
    if (line.keyword == keyword) numbers.push_back(line.number);
  }
  return numbers;
}

std::string At(const ScriptSource& source, int line) { return source.path + ":" + std::to_string(line); }

// Only exactly one takes the singular: "0 pages", "1 page", "2 pages".
std::string Count(size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string Join(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

// Compares what must stay the same in every language; the page's words are left out on purpose.
// The names returned go straight into the message, so they are written for the reader.
std::vector<std::string> PageDifferences(const ScenarioPage& shared, const ScenarioPage& translated) {
  std::vector<std::string> fields;
  if (shared.background != translated.background) fields.push_back("background");
  if (shared.face != translated.face) fields.push_back("face");
  if (shared.music != translated.music) fields.push_back("music");
  if (shared.sound != translated.sound) fields.push_back("sound");
  if (shared.stands != translated.stands) fields.push_back("standing pictures");
  return fields;
}

std::vector<std::string> EventDifferences(const EventDef& shared, const EventDef& translated,
                                          const EventLineFaces& sharedFaces, const EventLineFaces& translatedFaces) {
  std::vector<std::string> fields;
  // Each table entry pairs a pointer to a member of EventDef with its printed name, so a field
  // takes part in this check only when it is listed in EventValueFields.
  for (const auto& field : EventValueFields) {
    if (shared.*field.member != translated.*field.member) fields.push_back(field.name);
  }
  // Face lists of different lengths are not compared here; the caller reports a differing number
  // of dialogue lines by itself.
  if (sharedFaces.size() == translatedFaces.size() && sharedFaces != translatedFaces) fields.push_back("faces");
  return fields;
}

// Both scripts compiled without a mistake; their own problems are reported elsewhere.
template <class File, File (*FromScript)(const std::string&, const std::string&, Problems&)>
bool CompileBoth(const ScriptSource& shared, const ScriptSource& translated, File& sharedFile, File& translatedFile) {
  // One throwaway list collects the mistakes of both scripts, so nothing from compiling reaches
  // the caller's problems, and a single mistake in either script makes the result false.
  Problems own;
  sharedFile = FromScript(shared.text, shared.path, own);
  translatedFile = FromScript(translated.text, translated.path, own);
  return own.empty();
}

}  // namespace

void MatchScenarioTranslation(const ScriptSource& shared, const ScriptSource& translated, Problems& problems) {
  ScenarioDef a, b;
  if (!CompileBoth<ScenarioDef, ScenarioFromScript>(shared, translated, a, b)) return;
  // Pages are paired by position, so with unequal counts the comparison stops here. If page 2 of 5
  // were missing, every later page would be held against its neighbour and reported as different.
  if (a.pages.size() != b.pages.size()) {
    return problems.Add(translated.path, Count(b.pages.size(), "page") + ", but " + shared.path + " has " +
                                             std::to_string(a.pages.size()) +
                                             "; a translation keeps every page, in the same order");
  }
  // The keyword lines are indexed like the compiled pages: entry p has to be the line that opens
  // page p.
  const std::vector<int> aLines = KeywordLines(shared.text, "page"), bLines = KeywordLines(translated.text, "page");
  for (size_t p = 0; p < a.pages.size(); ++p) {
    const std::vector<std::string> fields = PageDifferences(a.pages[p], b.pages[p]);
    if (fields.empty()) continue;
    problems.Add(At(translated, bLines[p]), "page " + std::to_string(p + 1) + " differs from " +
                                                At(shared, aLines[p]) + " in its " + Join(fields) +
                                                "; only the text is translated");
  }
}

void MatchEventTranslation(const ScriptSource& shared, const ScriptSource& translated, Problems& problems) {
  EventFile a, b;
  if (!CompileBoth<EventFile, EventFileFromScript>(shared, translated, a, b)) return;
  // Unlike a differing page count, this does not end the check: the stages that both files have
  // are still compared below.
  if (a.stages.size() != b.stages.size()) {
    problems.Add(translated.path, Count(b.stages.size(), "stage") + ", but " + shared.path + " has " +
                                      std::to_string(a.stages.size()));
  }
  const StageLines aLines = LinesOfStages(shared.text), bLines = LinesOfStages(translated.text);
  for (size_t s = 0; s < a.stages.size() && s < b.stages.size(); ++s) {
    // The index is printed as it is, while events get 1 added: a.stages[0][2] is named "stage 0
    // event 3".
    const std::string stage = "stage " + std::to_string(s);
    if (a.stages[s].size() != b.stages[s].size()) {
      problems.Add(At(translated, bLines.stages[s]), stage + " has " + Count(b.stages[s].size(), "event") +
                                                         ", but " + At(shared, aLines.stages[s]) + " has " +
                                                         std::to_string(a.stages[s].size()));
      // Events are paired by position too, so an unequal count makes this stage's events
      // incomparable; the next stage starts afresh.
      continue;
    }
    for (size_t e = 0; e < a.stages[s].size(); ++e) {
      const EventDef& aEvent = a.stages[s][e];
      const EventDef& bEvent = b.stages[s][e];
      const std::string event = stage + " event " + std::to_string(e + 1);
      const std::string aPlace = At(shared, aLines.events[s][e]), bPlace = At(translated, bLines.events[s][e]);
      // No early exit here: the fields are compared as well, so one event can yield two problems,
      // one for its line count and one for its values.
      if (aEvent.texts.size() != bEvent.texts.size()) {
        problems.Add(bPlace, event + " has " + Count(bEvent.texts.size(), "dialogue line") + ", but " + aPlace +
                                 " has " + std::to_string(aEvent.texts.size()));
      }
      const std::vector<std::string> fields = EventDifferences(aEvent, bEvent, a.faceNames[s][e], b.faceNames[s][e]);
      if (!fields.empty()) {
        problems.Add(bPlace, event + " differs from " + aPlace + " in its " + Join(fields) +
                                 "; only the dialogue is translated");
      }
    }
  }
}
