// How an enemy reads its situation and picks its next motion from the
// behaviour entries of its kind: the condition classes, the candidate scan
// with cooldowns, and the choice with chances, repeats and no-interrupt.
#pragma once

#include <vector>

#include "defs/behaviour_def.h"

// Everything the conditions of one decision look at.
struct EnemySituation {
    int footing = 0;         // 2 on a floor, 1 in the air
    int situationFlags = 0;  // SituationFlagsFor
    int distanceClass = 0;   // DistanceClass(dx)
    int heightClass = 0;     // HeightClass(dy)
    int relationFlags = 0;   // RelationFlagsFor(dx, player facing)
};

// The decision state an enemy keeps between frames.
struct EnemyDecisionState {
    int actionCode = 0;          // the chosen motion (left alone when nothing is taken)
    int currentMotion = 0;
    int repeat = 0;
    std::vector<int> cooldowns;  // one per behaviour entry
};

// Life band (1, 2, 4, 8 for below 25, 50, 75 percent and above), plus 16 while
// the player attacks, plus 32 on a floor or 64 in the air.
int SituationFlagsFor(int life, int maxLife, bool playerAttacking, int playerContactFlags);
int DistanceClass(int dx);
int HeightClass(int dy);
int RelationFlagsFor(int dx, int playerFacing);

// A zero mask sets no condition; any other is met when it shares a bit.
bool MaskMet(int mask, int value);

// Scans and chooses over `behaviours`; returns the template of the entry taken,
// or 0 when nothing was taken. `roll` gives random(0 ... 99).
int DecideBehaviour(const std::vector<BehaviourDef>& behaviours, const EnemySituation& situation,
                    EnemyDecisionState& state, int (*roll)());
