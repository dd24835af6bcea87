// The action stage's shared state: which part of its state machine runs, what
// is locked, the stage being played and its clock. Plain values every floor of
// the stage reads; the stage flow (stage/action_flow.h) moves them on.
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

// Bit set: ControlLockButtons = the player's buttons are ignored,
// ControlLockEnemies = enemies neither decide nor hurt by touch.
constexpr int ControlLockButtons = 1;
constexpr int ControlLockEnemies = 2;
extern int ControlLock;

// The stage being played (StageIndex as it was when the stage started) and
// the milliseconds left on its clock.
extern int CurrentStage;
extern int RemainingTime;
