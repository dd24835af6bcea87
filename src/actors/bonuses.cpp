/*
 * Set-up scales all three bonuses by DifficultyDivisor in integer division, while later deductions
 * take undivided damage, so 500 points empty a 5000 bonus.
 */
#include "actors/bonuses.h"

#include "core/game_state.h"

int ClearBonus = 0;
int NoDamageBonus = 0;
int TimeBonus = 0;

void SetUpStageBonuses(int clearBonusBase)
{
    ClearBonus = clearBonusBase / DifficultyDivisor;
    NoDamageBonus = StartingBonus / DifficultyDivisor;
    TimeBonus = StartingBonus / DifficultyDivisor;
}

void DeductNoDamageBonus(int rawDamage)
{
    NoDamageBonus -= 10 * rawDamage;
    if (NoDamageBonus < 0) {
        NoDamageBonus = 0;
    }
}
