// Movement patterns of the moving stage objects ("data/ActGimmickMove.dat"):
// each a list of steps played in order, what follows the last step, and when
// a placed object starts moving.
#pragma once

#include <cstdint>
#include <vector>

#include "defs/field_table.h"

struct StepMove {
  int32_t dx = 0;
  int32_t dy = 0;
  bool operator==(const StepMove&) const = default;
};

struct GimmickMoveDef {
  std::vector<StepMove> stepMoves;   // per-frame movement of each step
  std::vector<int32_t> stepFrames;   // frames each step lasts
  std::vector<int32_t> stepTypes;    // 0 move, 1 shake, other: stand still
  int32_t endMode = 0;               // 0 loop, 1 back to start and wait, 2 repeat the last step
  int32_t startMode = 0;             // 0 by itself, 1 when stood on, other: never
  bool operator==(const GimmickMoveDef&) const = default;
};

struct GimmickMoveFile {
  std::vector<GimmickMoveDef> patterns;
  bool operator==(const GimmickMoveFile&) const = default;
};

// The two values in front of the steps, in file order.
inline constexpr IntField<GimmickMoveDef> GimmickMoveModeFields[] = {
    {"startMode", &GimmickMoveDef::startMode},
    {"endMode", &GimmickMoveDef::endMode},
};
inline constexpr IntField<StepMove> StepMoveFields[] = {
    {"dx", &StepMove::dx},
    {"dy", &StepMove::dy},
};

// Read and written through definition_file.h (GimmickMoveFile); writing fails
// when a pattern's three step lists differ in length.
