// In-stage events ("data/ActEvent.dat"): for every stage, the dialogue events
// that start when their map point comes into view. All counts come first in
// the file, then all contents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/field_table.h"

struct EventDef {
  std::vector<std::string> texts;  // one per dialogue line, Shift-JIS
  std::vector<int32_t> faceIndexes;  // loader: common face table index per line, or -1
  int32_t pointX = 0;      // a tile column in the file; world pixels after loading
  int32_t pointY = 0;      // a tile row in the file; world pixels after loading
  int32_t triggered = 0;   // run time
  int32_t walkFrames = 0;  // control events: frames to walk, negative = to the left
  int32_t eventFlags = 0;  // 1 control, 2 music stop
  bool operator==(const EventDef&) const = default;
};

// Face names of one event's lines, in line order; kept until the loader has
// turned them into faceIndexes.
using EventLineFaces = std::vector<std::string>;

struct EventFile {
  std::vector<std::vector<EventDef>> stages;  // the events of each stage index
  // EventFaceNames: shaped like `stages`, one name per dialogue line.
  std::vector<std::vector<EventLineFaces>> faceNames;
  bool operator==(const EventFile&) const = default;
};

// The four ints in front of an event's lines, in file order.
inline constexpr IntField<EventDef> EventValueFields[] = {
    {"walkFrames", &EventDef::walkFrames},
    {"eventFlags", &EventDef::eventFlags},
    {"pointX", &EventDef::pointX},
    {"pointY", &EventDef::pointY},
};

// Read and written through definition_file.h (EventFile); writing fails when
// faceNames is not shaped like the events' texts.
