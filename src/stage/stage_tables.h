// Per-stage constants: the clock, the clear-bonus base and the player's maximum
// life. Six stages; a stage beyond them takes the last stage's values.
#pragma once

inline constexpr int StageTableRows = 6;
inline constexpr int StageTimeLimit[StageTableRows] = {400000, 400000, 400000, 400000, 400000, 400000};
inline constexpr int StageClearBonusTable[StageTableRows] = {3000, 3000, 4000, 5000, 6000, 8000};
inline constexpr int StageMaxLifeTable[StageTableRows] = {30, 30, 40, 40, 50, 50};

// The table entry for a stage. A modded game with more stages than the tables
// plays the extra ones with the last stage's clock, bonus and life, so they
// stay playable rather than ending on their first frame.
int StageTableEntry(const int (&table)[StageTableRows], int stage);
