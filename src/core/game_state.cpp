/*
 * Holds the shared state as plain globals, with indexed access to the same variables through a
 * table of pointers. `Score` has no index and is reached only by name.
 */
#include "core/game_state.h"

int Scene = SceneTitle;
int PlayMode = PlayTitleMenu;
int StageIndex = 0;
int StageCount = 0;
int Paused = 0;
int RankPosition = -1;
int StoryProgress = 0;
int DifficultyDivisor = 2;
int LastScore = 0;
int Score = 0;

namespace {

int* GameVarSlot(int index)
{
    // The order must follow `GameVarIndex`, since the index picks the pointer directly.
    static int* const slots[GameVarCount] = {
        &Scene, &PlayMode, &StageIndex, &StageCount, &Paused,
        &RankPosition, &StoryProgress, &DifficultyDivisor, &LastScore,
    };
    if (index < 0 || index >= GameVarCount) return nullptr;
    return slots[index];
}

} // namespace

int GetGameVar(int index)
{
    const int* slot = GameVarSlot(index);
    return slot ? *slot : 0;
}

int SetGameVar(int value, int index)
{
    // Callers promise a valid index; an invalid one is dropped rather than written anywhere.
    if (int* slot = GameVarSlot(index)) *slot = value;
    // The value comes back even when the index was invalid and nothing was stored.
    return value;
}

// Repeats the initial values above; the two must change together.
void ResetGameState()
{
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
    StageIndex = 0;
    StageCount = 0;
    Paused = 0;
    RankPosition = -1;
    StoryProgress = 0;
    DifficultyDivisor = 2;
    LastScore = 0;
    Score = 0;
}
