// Actor definitions ("data/ActPlayer.dat", "data/ActEnemy.dat"): the player
// and every enemy kind, their motions, and the picture and sound names the
// action-resource loader cuts frames and looks sounds up from.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "defs/behaviour_def.h"
#include "defs/field_table.h"
#include "defs/rectangle.h"

// Horizontal speed (positive = the way the actor faces) and upward impulse of one frame.
struct MoveStep {
  int32_t speed = 0;
  int32_t jump = 0;
  bool operator==(const MoveStep&) const = default;
};

// An effect a motion spawns at one of its frames.
struct MotionEffect {
  int32_t effectKind = 0;
  int32_t frame = 0;
  int32_t offsetX = 0;  // towards the way the actor faces
  int32_t offsetY = 0;
  bool operator==(const MotionEffect&) const = default;
};

// A sound a motion plays at one of its frames. The file holds a placeholder
// in `soundIndex`; the loader replaces it with the index found for the name.
struct MotionSound {
  int32_t soundIndex = 0;
  int32_t frame = 0;
  bool operator==(const MotionSound&) const = default;
};

// An item a defeated enemy may leave, with its chance in percent.
struct DropDef {
  int32_t itemKind = 0;
  int32_t probability = 0;
  bool operator==(const DropDef&) const = default;
};

struct MotionDef {
  std::vector<int> frameHandles;  // loader: one picture handle per animation frame
  std::vector<int32_t> frameTimes;
  std::vector<Rectangle> hitBoxes;     // loader: "_atari" mask
  std::vector<Rectangle> weakBoxes;    // loader: "_weak" mask or a copy of hitBoxes
  std::vector<Rectangle> attackBoxes;  // loader: "_atack" mask or empty
  int32_t attackPower = 0;
  int32_t multiHit = 0;
  std::vector<MoveStep> moveSteps;
  int32_t flySpeed = 0;
  int32_t flyDirection = 0;
  int32_t inputButton = 0;
  int32_t inputState = 0;
  int32_t allowedFrom = 0;
  int32_t requiredWeapon = 0;
  std::vector<MotionEffect> effects;
  std::vector<MotionSound> sounds;
  int32_t frameOffsetX = 0;  // loader
  int32_t frameOffsetY = 0;  // loader
  int32_t motionFlags = 0;
  bool operator==(const MotionDef&) const = default;
};

struct ActorDef {
  int32_t enemySide = 0;
  std::vector<MotionDef> motions;
  int32_t halfWidth = 0;   // loader
  int32_t halfHeight = 0;  // loader
  int32_t baseWidth = 0;   // loader
  int32_t baseHeight = 0;  // loader
  Rectangle bodyBox;       // loader
  int32_t life = 0;
  int32_t traitFlags = 0;
  int32_t contactDamage = 0;
  std::vector<BehaviourDef> behaviours;
  std::vector<DropDef> drops;
  int32_t flying = 0;
  int32_t score = 0;
  bool operator==(const ActorDef&) const = default;
};

// The picture and sound names of one motion (used by the loader only).
struct MotionPictureDef {
  std::string picture;
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t frameCount = 0;
  std::vector<std::string> soundNames;  // one per MotionSound, same order
  bool operator==(const MotionPictureDef&) const = default;
};

struct ActorPictureDef {
  std::vector<MotionPictureDef> motionPictures;  // one per motion
  std::string folder;
  bool operator==(const ActorPictureDef&) const = default;
};

// A whole actor file: the actors and their picture records, same length and order.
struct ActorFile {
  std::vector<ActorDef> actors;
  std::vector<ActorPictureDef> pictures;
  bool operator==(const ActorFile&) const = default;
};

// The file's int fields, in file order, named as in the content sources.
inline constexpr IntField<ActorDef> ActorValueFields[] = {
    {"enemySide", &ActorDef::enemySide},         {"life", &ActorDef::life},
    {"traitFlags", &ActorDef::traitFlags},       {"contactDamage", &ActorDef::contactDamage},
    {"flying", &ActorDef::flying},               {"score", &ActorDef::score},
};
inline constexpr IntField<MotionDef> MotionValueFields[] = {
    {"attackPower", &MotionDef::attackPower},    {"motionFlags", &MotionDef::motionFlags},
    {"multiHit", &MotionDef::multiHit},          {"flySpeed", &MotionDef::flySpeed},
    {"flyDirection", &MotionDef::flyDirection},  {"inputButton", &MotionDef::inputButton},
    {"inputState", &MotionDef::inputState},      {"allowedFrom", &MotionDef::allowedFrom},
    {"requiredWeapon", &MotionDef::requiredWeapon},
};
inline constexpr IntField<MotionPictureDef> MotionPictureFields[] = {
    {"columns", &MotionPictureDef::columns},
    {"rows", &MotionPictureDef::rows},
    {"frameCount", &MotionPictureDef::frameCount},
};
inline constexpr IntField<MoveStep> MoveStepFields[] = {
    {"speed", &MoveStep::speed},
    {"jump", &MoveStep::jump},
};
inline constexpr IntField<MotionEffect> MotionEffectFields[] = {
    {"effectKind", &MotionEffect::effectKind},
    {"frame", &MotionEffect::frame},
    {"offsetX", &MotionEffect::offsetX},
    {"offsetY", &MotionEffect::offsetY},
};
inline constexpr IntField<MotionSound> MotionSoundFields[] = {
    {"soundIndex", &MotionSound::soundIndex},
    {"frame", &MotionSound::frame},
};
inline constexpr IntField<DropDef> DropFields[] = {
    {"itemKind", &DropDef::itemKind},
    {"probability", &DropDef::probability},
};

// Read and written through definition_file.h (ActorFile): derived and loader
// fields stay 0 or empty; writing fails when lists that share a count in the
// file differ in length.
