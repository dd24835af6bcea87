// The three bonuses of the results tally: their set-up when a stage loads and
// the no-damage deduction when the player is hurt.
#pragma once

extern int ClearBonus;
extern int NoDamageBonus;
extern int TimeBonus;

// The starting no-damage and time bonus before the difficulty division.
inline constexpr int StartingBonus = 5000;

// ClearBonus = the stage's clear-bonus base / DifficultyDivisor, the other two
// 5000 / DifficultyDivisor. Called by the stage loading, which looks the base up.
void SetUpStageBonuses(int clearBonusBase);

// The player took rawDamage (before the difficulty division): the no-damage
// bonus loses 10 per point, not below 0. Called by the player damage.
void DeductNoDamageBonus(int rawDamage);
