// Stage definitions ("data/ActStage<n>.dat"): the three tile layers, the
// collision shape of every tile number, where enemies appear, where moving
// stage objects are placed, checkpoints, bosses and the stage's limits.
#pragma once

#include <cstdint>
#include <vector>

#include "defs/field_table.h"

// The solid rectangle inside a 32 x 32 tile and the slope of its surface.
struct TileCollisionEntry {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  double slope = 0.0;
  bool operator==(const TileCollisionEntry&) const = default;
};

// Where and how enemies of one kind appear.
struct AppearancePoint {
  int32_t kind = 0;
  int32_t spawned = 0;  // run-time counter; the game zeroes it before play
  int32_t maxCount = 0;
  int32_t probability = 0;
  int32_t randomWidth = 0;  // tiles; 100 is special
  int32_t tileX = 0;
  int32_t tileY = 0;
  bool operator==(const AppearancePoint&) const = default;
};

// One moving stage object placed in the stage.
struct ObjectPlacement {
  int32_t kind = 0;         // GimmickDef index
  int32_t orientation = 0;  // 0..3 turned by 90 degrees each, 4..7 the same mirrored
  int32_t movePattern = 0;  // GimmickMoveDef index
  int32_t spare1 = 0;       // three values kept with the placement, unused by the game
  int32_t spare2 = 0;
  int32_t spare3 = 0;
  int32_t tileX = 0;
  int32_t tileY = 0;
  bool operator==(const ObjectPlacement&) const = default;
};

struct Checkpoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Checkpoint&) const = default;
};

// A layer is [column][row] tile numbers, top row first.
using TileLayer = std::vector<std::vector<int32_t>>;

struct StageDef {
  TileLayer mainLayer;
  TileLayer frontLayer;
  TileLayer backLayer;
  std::vector<int> mapChipHandles;  // loader: 32 x 32 map chips, by tile number
  std::vector<TileCollisionEntry> tileCollision;
  int backgroundHandle = -1;  // loader
  double parallaxX = 0.0;     // loader: background scroll factors
  double parallaxY = 0.0;
  int32_t readyCentreX = 0;
  int32_t readyCentreY = 0;
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  int32_t maxScrollX = 0;
  int32_t maxScrollY = 0;
  int32_t playerLimitX = 0;
  int32_t playerLimitY = 0;
  std::vector<Checkpoint> checkpoints;
  std::vector<int32_t> BossList;
  int32_t clearCondition = 0;
  std::vector<AppearancePoint> appearancePoints;
  std::vector<ObjectPlacement> objectPlacements;
  std::vector<int> musicHandles;  // loader: stage music, boss music
  bool operator==(const StageDef&) const = default;
};

inline constexpr IntField<AppearancePoint> AppearancePointFields[] = {
    {"kind", &AppearancePoint::kind},
    {"spawned", &AppearancePoint::spawned},
    {"maxCount", &AppearancePoint::maxCount},
    {"probability", &AppearancePoint::probability},
    {"randomWidth", &AppearancePoint::randomWidth},
    {"tileX", &AppearancePoint::tileX},
    {"tileY", &AppearancePoint::tileY},
};
inline constexpr IntField<ObjectPlacement> ObjectPlacementFields[] = {
    {"kind", &ObjectPlacement::kind},       {"orientation", &ObjectPlacement::orientation},
    {"movePattern", &ObjectPlacement::movePattern}, {"spare1", &ObjectPlacement::spare1},
    {"spare2", &ObjectPlacement::spare2},   {"spare3", &ObjectPlacement::spare3},
    {"tileX", &ObjectPlacement::tileX},     {"tileY", &ObjectPlacement::tileY},
};
inline constexpr IntField<Checkpoint> CheckpointFields[] = {
    {"x", &Checkpoint::x},
    {"y", &Checkpoint::y},
};
inline constexpr IntField<TileCollisionEntry> TileRectangleFields[] = {
    {"x1", &TileCollisionEntry::x1},
    {"y1", &TileCollisionEntry::y1},
    {"x2", &TileCollisionEntry::x2},
    {"y2", &TileCollisionEntry::y2},
};
// The values after the lists, in file order.
inline constexpr IntField<StageDef> StageTrailingFields[] = {
    {"mapWidth", &StageDef::mapWidth},         {"mapHeight", &StageDef::mapHeight},
    {"maxScrollX", &StageDef::maxScrollX},     {"maxScrollY", &StageDef::maxScrollY},
    {"clearCondition", &StageDef::clearCondition},
    {"playerLimitX", &StageDef::playerLimitX}, {"playerLimitY", &StageDef::playerLimitY},
    {"readyCentreX", &StageDef::readyCentreX}, {"readyCentreY", &StageDef::readyCentreY},
};

// Read and written through definition_file.h (StageDef). Reading replaces the
// file's fields and keeps the loader's (handles, parallax); a file that cannot
// be opened or is corrupt leaves the StageDef untouched. The three layers must
// have the same number of columns and rows to be written. A layer without rows
// reads as a layer without columns.
