// Floor 2 of src/ (core, the shared services): includes only platform, defs and resfile below it.
// The game state variables every scene reads and writes, and their reset for a fresh run.
#pragma once

// Indexed game variables (GetGameVar/SetGameVar use these indexes).
enum GameVarIndex : int {
    VarScene = 0,
    VarPlayMode = 1,
    VarStageIndex = 2,
    VarStageCount = 3,
    VarPaused = 4,
    VarRankPosition = 5,
    VarStoryProgress = 6,
    VarDifficultyDivisor = 7,
    VarLastScore = 8,
    GameVarCount = 9,
};

// Values of Scene.
enum SceneId : int { SceneTitle = 0, SceneAction = 1, SceneAdventure = 3, SceneEnding = 4 };

// Values of PlayMode once play has started; on the title screen it also holds the page shown.
enum PlayModeId : int {
    PlayTitleMenu = -1,
    PlayStagesOnly = 0,
    PlayStory = 1,
    PlayHighScores = 2,
    PlayConfiguration = 3,
    PlayQuit = 4,
};

extern int Scene;
extern int PlayMode;
extern int StageIndex;
extern int StageCount;
extern int Paused;
extern int RankPosition;
extern int StoryProgress;
extern int DifficultyDivisor;
extern int LastScore;
// The player's running score.
extern int Score;

// Index outside 0..8 reads as 0.
int GetGameVar(int index);
// Stores and returns the value; the index must be 0..8.
int SetGameVar(int value, int index);

// Every variable back to its value before start-up (tests and repeated runs in one process).
void ResetGameState();
