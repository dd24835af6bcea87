// Moving stage-object kinds ("data/ActGimmick.dat"): per kind the picture and
// sound names and a 56-byte block of fourteen ints, of which the file supplies
// `damage` and `spare`; the stage-object loader overwrites the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/field_table.h"
#include "defs/rectangle.h"

struct GimmickDef {
  int32_t pictureHandle = 0;  // loader
  int32_t damage = 0;
  int32_t soundHandle = 0;  // loader
  int32_t spare = 0;
  Rectangle obstacleBox;  // loader: "_syogai" mask
  Rectangle damageBox;    // loader: "_atari" mask
  int32_t halfWidth = 0;   // loader
  int32_t halfHeight = 0;  // loader
  bool operator==(const GimmickDef&) const = default;
};

struct GimmickPictureDef {
  std::string picture;
  std::string sound;
  bool operator==(const GimmickPictureDef&) const = default;
};

struct GimmickFile {
  std::vector<GimmickDef> kinds;
  std::vector<GimmickPictureDef> pictures;  // same length and order
  bool operator==(const GimmickFile&) const = default;
};

// The 56-byte block in file order: the head fields, obstacleBox, damageBox,
// then the tail fields. The loader fields are in the block too: a file may
// hold anything there, and reading keeps it until the loader replaces it.
inline constexpr IntField<GimmickDef> GimmickHeadFields[] = {
    {"pictureHandle", &GimmickDef::pictureHandle},
    {"damage", &GimmickDef::damage},
    {"soundHandle", &GimmickDef::soundHandle},
    {"spare", &GimmickDef::spare},
};
inline constexpr IntField<GimmickDef> GimmickTailFields[] = {
    {"halfWidth", &GimmickDef::halfWidth},
    {"halfHeight", &GimmickDef::halfHeight},
};

// Read and written through definition_file.h (GimmickFile); writing fails
// when the kinds and pictures differ in length.
