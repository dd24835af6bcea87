// Loading one stage at its start: title cards, the stage file, music, map
// chips, background with parallax, bonuses, stage objects and (story play)
// in-stage events.
#pragma once

#include <string>

// Title-card strips of the current stage, drawn by the stage-start sequence.
enum TitleCard : int { CardStageNumber = 0, CardCatchCopy = 1, CardName = 2, TitleCardCount = 3 };
extern int StageTitleCards[TitleCardCount];

// The file of stage `stage`: "data/ActStage" + stage + ".dat", or a mod's version of it.
std::string StageFilePath(int stage);

// The stage-start loading, once in the first frame of StageStart: the
// previous stage's resources go, stage CurrentStage comes, the player's
// maximum life is set and player and scroll go to (0, 0).
void StageStartLoading();
// Title cards, stage file, music, bonuses, map chips, objects, checkpoint 0.
void LoadStage(int stage);
// Background picture and its parallax factors.
void LoadBackground(int stage);
