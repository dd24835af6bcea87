// Adventure scenarios ("data/AdvScenario<n>.dat"): the pages of one story
// scene, each with its background, face, music, sound, standing pictures and
// message text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/field_table.h"

struct StandEntry {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  int32_t mirror = 0;  // non-zero: drawn mirrored left to right
  bool operator==(const StandEntry&) const = default;
};

struct ScenarioPage {
  std::string background;
  std::string face;
  std::string music;
  std::string sound;
  std::vector<StandEntry> stands;  // drawn in order, later ones on top
  std::string text;  // Shift-JIS, '@' or '$' force a line break
  bool operator==(const ScenarioPage&) const = default;
};

struct ScenarioDef {
  std::vector<ScenarioPage> pages;
  bool operator==(const ScenarioDef&) const = default;
};

inline constexpr IntField<StandEntry> StandPlaceFields[] = {
    {"x", &StandEntry::x},
    {"y", &StandEntry::y},
    {"mirror", &StandEntry::mirror},
};

// Read and written through definition_file.h (ScenarioDef). A page or stand
// count of 0 or less reads as none, as the game has always treated it.
