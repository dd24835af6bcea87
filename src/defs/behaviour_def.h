// One enemy behaviour entry: when motion k of an enemy kind may be chosen, how
// often, how long it then rests and repeats, and how the enemy moves meanwhile.
// Stored as a 40-byte block inside the actor files.
#pragma once

#include <cstdint>

#include "defs/field_table.h"

struct BehaviourDef {
  int32_t footingMask = 0;    // 2 standing on ground, 1 in the air, 0 anywhere
  int32_t distanceMask = 0;   // DistanceClass bits
  int32_t heightMask = 0;     // HeightClass bits
  int32_t behaviourTemplate = 0;  // BehaviourTemplate number ("template" in content sources)
  int32_t situationMask = 0;  // SituationFlags bits
  int32_t relationMask = 0;   // RelationFlags bits
  int32_t probability = 0;    // percent; 100 or more always
  int32_t reactionDelay = 0;  // decisions skipped after being taken
  int32_t repeatCount = 0;    // further plays after being taken by chance
  int32_t otherFlags = 0;     // 1: no interrupt

  bool operator==(const BehaviourDef&) const = default;
};

inline constexpr int32_t BehaviourDefBytes = 40;

// The block's fields in file order; the name is the content sources' key.
inline constexpr IntField<BehaviourDef> BehaviourFields[] = {
    {"footingMask", &BehaviourDef::footingMask},     {"distanceMask", &BehaviourDef::distanceMask},
    {"heightMask", &BehaviourDef::heightMask},       {"template", &BehaviourDef::behaviourTemplate},
    {"situationMask", &BehaviourDef::situationMask}, {"relationMask", &BehaviourDef::relationMask},
    {"probability", &BehaviourDef::probability},     {"reactionDelay", &BehaviourDef::reactionDelay},
    {"repeatCount", &BehaviourDef::repeatCount},     {"otherFlags", &BehaviourDef::otherFlags},
};
