// Effect kinds ("data/ActEffect.dat"): shots, slashes, sparks and bursts, each
// a grid picture with its timing, movement, hitting power and sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/field_table.h"
#include "defs/rectangle.h"

struct EffectDef {
  std::vector<int> frameHandles;  // loader
  int32_t frameTime = 0;
  std::vector<Rectangle> hitBoxes;  // loader: "_atari" mask
  int32_t power = 0;
  int32_t halfWidth = 0;    // loader
  int32_t halfHeight = 0;   // loader
  int32_t frameWidth = 0;   // loader (the file holds a placeholder)
  int32_t frameHeight = 0;  // loader (the file holds a placeholder)
  int32_t speed = 0;
  int32_t direction = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  int32_t hitInterval = 0;
  int32_t soundIndex = 0;      // loader
  int32_t loopSoundIndex = 0;  // loader (the file holds a placeholder)
  int32_t loopCount = 0;
  bool operator==(const EffectDef&) const = default;
};

struct EffectPictureDef {
  std::string picture;
  std::string sound;
  std::string loopSound;
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t frameCount = 0;
  bool operator==(const EffectPictureDef&) const = default;
};

struct EffectFile {
  std::vector<EffectDef> kinds;
  std::vector<EffectPictureDef> pictures;  // same length and order
  bool operator==(const EffectFile&) const = default;
};

inline constexpr IntField<EffectPictureDef> EffectGridFields[] = {
    {"columns", &EffectPictureDef::columns},
    {"rows", &EffectPictureDef::rows},
    {"frameCount", &EffectPictureDef::frameCount},
};
// The ten ints and the pair after the 792-byte picture block, in file order.
// loopSoundIndex, frameWidth and frameHeight are placeholders in the file: a
// file may hold anything there, and reading keeps it until the loader runs.
inline constexpr IntField<EffectDef> EffectValueFields[] = {
    {"direction", &EffectDef::direction},   {"frameTime", &EffectDef::frameTime},
    {"power", &EffectDef::power},           {"offsetX", &EffectDef::offsetX},
    {"offsetY", &EffectDef::offsetY},       {"loopCount", &EffectDef::loopCount},
    {"hitInterval", &EffectDef::hitInterval}, {"loopSoundIndex", &EffectDef::loopSoundIndex},
    {"speed", &EffectDef::speed},           {"frameWidth", &EffectDef::frameWidth},
    {"frameHeight", &EffectDef::frameHeight},
};

// Read and written through definition_file.h (EffectFile); writing fails when
// the kinds and pictures differ in length.
