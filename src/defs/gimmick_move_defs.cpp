// Layout of the movement-pattern file: the pattern count, then per pattern its
// step count, start and end modes, and per step frames, move pair and type.
#include "defs/gimmick_move_defs.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t MinPatternBytes = 12;
constexpr int64_t StepBytes = 16;

template <class Io>
void VisitPattern(Io& io, GimmickMoveDef& pattern) {
  int32_t stepCount = CountOf(pattern.stepFrames);
  io.Count(stepCount, StepBytes);
  io.Size(pattern.stepFrames, stepCount, "stepFrames");
  io.Size(pattern.stepMoves, stepCount, "stepMoves");
  io.Size(pattern.stepTypes, stepCount, "stepTypes");
  VisitIntFields(io, pattern, GimmickMoveModeFields);
  for (size_t s = 0; io.ok() && s < pattern.stepFrames.size(); ++s) {
    io.Int(pattern.stepFrames[s]);
    VisitIntFields(io, pattern.stepMoves[s], StepMoveFields);
    io.Int(pattern.stepTypes[s]);
  }
}

}  // namespace

template <class Io>
void VisitDefinition(Io& io, GimmickMoveFile& file) {
  int32_t patternCount = CountOf(file.patterns);
  io.Count(patternCount, MinPatternBytes);
  io.Size(file.patterns, patternCount, "patterns");
  for (auto& pattern : file.patterns) {
    VisitPattern(io, pattern);
    if (!io.ok()) return;
  }
}

DEFINE_DEFINITION_FILE(GimmickMoveFile);
