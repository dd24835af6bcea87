// Per-stage constants: the clock, the clear-bonus base and the player's maximum
// life. Six stages; an index of 6 or more has no entry.
#pragma once

inline constexpr int StageTableRows = 6;
inline constexpr int StageTimeLimit[StageTableRows] = {400000, 400000, 400000, 400000, 400000, 400000};
inline constexpr int StageClearBonusTable[StageTableRows] = {3000, 3000, 4000, 5000, 6000, 8000};
inline constexpr int StageMaxLifeTable[StageTableRows] = {30, 30, 40, 40, 50, 50};

// The table entry for a stage, or 0 for a stage outside the tables (a modded
// game with more stages plays them without a clock bonus rather than reading
// past the end).
int StageTableEntry(const int (&table)[StageTableRows], int stage);
