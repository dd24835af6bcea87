// The action stage's per-frame update and its state machine.
#pragma once

enum ActionStateId : int {
    Playing = 0,
    PlayerDown = 1,
    Ready = 2,
    GameOver = 3,
    BossDefeated = 4,
    StageResults = 5,
    StageStart = 6,
    EventControl = 7,
};
// The state in which the action scene loads and starts stage StageIndex.
constexpr int ActionLoadStage = StageStart;

extern int ActionState;

// One frame of the action stage: updates and draws it. Returns 2 in the frame in
// which it drew the pause picture, else 1.
int RunActionUpdate();
