// The event script: "stage N" opens the event list of stage N (numbered from 0
// in order), "event" starts an event with its values, "line FACE | TEXT" adds
// a dialogue line to it.
#include "key_names.h"
#include "script_lines.h"
#include "script_sources.h"

namespace {

// Strips spaces only, so a tab stays part of the text. For " 3 " both searches stop at index 1,
// which leaves "3"; text of nothing but spaces gives "".
std::string Trim(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// Pairs each key with a pointer into `event` itself, so the slots are good only while that event
// stays alive and in place. Reading and writing both go through here, which keeps their keys the
// same.
std::vector<ScriptInt> EventSlots(EventDef& event) {
  std::vector<ScriptInt> slots;
  for (const auto& field : EventValueFields) slots.push_back({field.name, &(event.*field.member)});
  return slots;
}

// Texts and face names are parallel lists: stages[s][e].texts[l] belongs to faceNames[s][e][l].
// Both returns come before either push, so a bad line adds to neither.
void AddLine(EventFile& events, const ScriptLine& line, const std::string& file, Problems& problems) {
  if (events.stages.empty() || events.stages.back().empty()) {
    return problems.Add(ScriptPlace(file, line), "expected an \"event\" line before its dialogue lines");
  }
  // The first bar splits the line, so the text may hold further bars but a face name can't.
  size_t bar = line.rest.find('|');
  if (bar == std::string::npos) return problems.Add(ScriptPlace(file, line), "expected \"line FACE | TEXT\"");
  std::string text = line.rest.substr(bar + 1);
  // Drops just the one space the writer puts after the bar; "|  Hi" keeps its second space.
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  CheckKeyNames(text, file, line, problems);
  events.stages.back().back().texts.push_back(ScriptText(text, file, line, problems));
  events.faceNames.back().back().push_back(ScriptText(Trim(line.rest.substr(0, bar)), file, line, problems));
}

}  // namespace

EventFile EventFileFromScript(const std::string& text, const std::string& file, Problems& problems) {
  EventFile events;
  for (const ScriptLine& line : SplitScript(text)) {
    if (line.keyword == "stage") {
      int32_t number = -1;
      // A wrong number is reported, yet the stage still opens, so its events are checked too.
      // After "stage 0", "stage 5" is told to be "stage 1", and the next one expected is 2.
      if (!ParseInt32(Trim(line.rest), number) || number != static_cast<int32_t>(events.stages.size())) {
        problems.Add(ScriptPlace(file, line), "expected \"stage " + std::to_string(events.stages.size()) + "\"");
      }
      events.stages.emplace_back();
      events.faceNames.emplace_back();
    } else if (line.keyword == "event") {
      if (events.stages.empty()) {
        problems.Add(ScriptPlace(file, line), "expected a \"stage\" line before its events");
        continue;
      }
      EventDef event;
      // The values must be filled in before push_back, which stores a copy.
      ScriptInts(line.rest, EventSlots(event), file, line, problems);
      events.stages.back().push_back(event);
      events.faceNames.back().emplace_back();
    } else if (line.keyword == "line") {
      AddLine(events, line, file, problems);
    } else {
      problems.Add(ScriptPlace(file, line), "unknown keyword \"" + line.keyword + "\"; expected stage, event or line");
    }
  }
  return events;
}

std::string EventFileToScript(const EventFile& events, const std::string& file, Problems& problems) {
  std::string out = "# In-stage events. \"stage N\" lists the events of stage N; each \"event\" line gives\n"
                    "# its trigger tile and control values, each \"line FACE | TEXT\" one line of dialogue.\n";
  for (size_t s = 0; s < events.stages.size() && s < events.faceNames.size(); ++s) {
    out += "\nstage " + std::to_string(s) + "\n";
    for (size_t e = 0; e < events.stages[s].size() && e < events.faceNames[s].size(); ++e) {
      // A copy, because EventSlots needs an event it could change.
      EventDef event = events.stages[s][e];
      out += "event";
      for (const auto& slot : EventSlots(event)) out += std::string(" ") + slot.key + "=" + std::to_string(*slot.value);
      out += "\n";
      for (size_t l = 0; l < event.texts.size() && l < events.faceNames[s][e].size(); ++l) {
        std::string where = file + ": stage " + std::to_string(s) + " event " + std::to_string(e) + " line " +
                            std::to_string(l);
        std::string face = ScriptOut(events.faceNames[s][e][l], where, problems);
        // Reading would not give such a name back: "line A|B | Hi" splits into face "A" and text
        // "B | Hi", and outer spaces are trimmed away.
        if (face.find('|') != std::string::npos || face != Trim(face)) {
          problems.Add(where, "face name \"" + face + "\" cannot be written in a script");
        }
        out += "line " + (face.empty() ? "" : face + " ") + "| " + ScriptOut(event.texts[l], where, problems) + "\n";
      }
    }
  }
  return out;
}
