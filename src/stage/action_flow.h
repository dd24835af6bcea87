// Floor 5 of src/ (stage, the action stage's flow): includes actors, world and the floors below.
// The action stage's per-frame update: it runs the state machine whose values
// (world/action_state.h) every floor of the stage reads.
#pragma once

#include "world/action_state.h"

// Score 0, StageIndex 0, three lives, and the action scene set to load stage StageIndex.
void ResetForNewGame();

// One frame of the action stage: updates and draws it. Returns 2 in the frame in
// which it drew the pause picture, else 1.
int RunActionUpdate();
