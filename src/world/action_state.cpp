/*
 * Holds the action stage's shared state, beginning in StageStart with nothing locked.
 */
#include "world/action_state.h"

int ActionState = StageStart;
int ControlLock = 0;
int CurrentStage = 0;
int RemainingTime = 0;
