// Layout of the event file. Section 1: the stage count, then per stage its
// event count and the line count of each event. Section 2: per event its four
// values, then per line a face name field and a counted string.
#include "defs/event_defs.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t StageHeaderBytes = 4;      // its event count
constexpr int64_t EventHeaderBytes = 4;      // its line count
constexpr int64_t EventContentBytes = 16;    // its four values
constexpr int64_t LineContentBytes = NameFieldBytes + 4;  // face name, text length at least

template <class Io>
void VisitCounts(Io& io, EventFile& file) {
  int32_t stageCount = CountOf(file.stages);
  io.HeaderCount(stageCount, 0, StageHeaderBytes);
  io.Size(file.stages, stageCount, "stages");
  io.Size(file.faceNames, stageCount, "faceNames");
  for (size_t s = 0; io.ok() && s < file.stages.size(); ++s) {
    auto& events = file.stages[s];
    int32_t eventCount = CountOf(events);
    io.HeaderCount(eventCount, EventContentBytes, EventHeaderBytes);
    io.Size(events, eventCount, "events");
    io.Size(file.faceNames[s], eventCount, "faceNames of a stage");
    for (size_t e = 0; io.ok() && e < events.size(); ++e) {
      int32_t lineCount = CountOf(events[e].texts);
      io.HeaderCount(lineCount, LineContentBytes);
      io.Size(events[e].texts, lineCount, "texts");
      io.Size(file.faceNames[s][e], lineCount, "faceNames of an event");
    }
  }
  io.EndHeader();
}

template <class Io>
void VisitEvent(Io& io, EventDef& event, EventLineFaces& faces) {
  VisitIntFields(io, event, EventValueFields);
  for (size_t line = 0; io.ok() && line < event.texts.size(); ++line) {
    io.Name(faces[line]);
    io.Text(event.texts[line]);
  }
}

}  // namespace

template <class Io>
void VisitDefinition(Io& io, EventFile& file) {
  VisitCounts(io, file);
  for (size_t s = 0; io.ok() && s < file.stages.size(); ++s) {
    for (size_t e = 0; io.ok() && e < file.stages[s].size(); ++e) {
      VisitEvent(io, file.stages[s][e], file.faceNames[s][e]);
    }
  }
}

DEFINE_DEFINITION_FILE(EventFile);
