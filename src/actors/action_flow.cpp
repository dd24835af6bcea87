#include "actors/action_flow.h"

int ActionState = StageStart;

// The stage itself arrives with the stage and actor subsystems; until then the
// action scene shows an empty screen and can still be paused and left.
int RunActionUpdate() { return 1; }
