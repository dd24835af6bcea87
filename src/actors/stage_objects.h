// Moving stage objects: the kinds and movement patterns loaded at start-up, the
// live objects of the current stage, their movement, drawing and touch damage.
#pragma once

#include <vector>

#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "defs/stage_def.h"

// One live stage object.
struct Gimmick {
    int kind = 0;        // index into GimmickKinds
    int step = 0;        // current step of the pattern
    int stepFrames = 0;  // frames spent in the current step
    int state = 0;       // GimmickWaiting or GimmickMoving
    int pattern = 0;     // index into GimmickMoves
    int orientation = 0; // 0..3 turned by 90 degrees each, 4..7 the same mirrored
    int x = 0;           // world position of the unturned picture's top-left corner
    int y = 0;
    int originX = 0;     // position at creation
    int originY = 0;
};

constexpr int GimmickWaiting = 0;
constexpr int GimmickMoving = 1;

// Object kinds (pictures, boxes and half sizes filled in by the start-up
// loading) and movement patterns, in file order.
extern std::vector<GimmickDef> GimmickKinds;
extern std::vector<GimmickMoveDef> GimmickMoves;

// The current stage's live objects, in placement order.
extern std::vector<Gimmick> Gimmicks;

// Appends one live object per placement, in order, at (tileX * 32, tileY * 32),
// waiting at step 0. The stage loading empties the list before calling it.
void CreateStageGimmicks(const std::vector<ObjectPlacement>& placements);

// Every object back at its origin, waiting at step 0 (the respawn set-up).
void ResetGimmicks();

// The (dx, dy) the object moves by in its current step, or (0, 0) when its
// pattern or step is out of range. Collision uses it to carry riders.
StepMove GimmickStepMove(const Gimmick& gimmick);

// Moves (in Playing and PlayerDown), draws and lets each object hurt the player.
void UpdateGimmicks();
