// The action stage's per-frame update, its state machine and the stage-wide
// values the sequences share with the rest of the stage.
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

// Score 0, StageIndex 0, three lives, and the action scene set to load stage StageIndex.
void ResetForNewGame();

// Bit set: ControlLockButtons = the player's buttons are ignored,
// ControlLockEnemies = enemies neither decide nor hurt by touch.
constexpr int ControlLockButtons = 1;
constexpr int ControlLockEnemies = 2;
extern int ControlLock;

// The stage being played (StageIndex as it was when the stage started) and
// the milliseconds left on its clock.
extern int CurrentStage;
extern int RemainingTime;

// One frame of the action stage: updates and draws it. Returns 2 in the frame in
// which it drew the pause picture, else 1.
int RunActionUpdate();
