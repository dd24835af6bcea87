// Attacks and damage: resolving a motion's attack box against the other
// side, and the one damage operation every source of harm goes through.
#pragma once

#include "defs/actor_defs.h"
#include "world/actor.h"

// ActionCode values damage leaves on an enemy.
constexpr int EnemyDefeatedCode = 2000000000;
constexpr int EnemyHitCode = 2000000001;

// The attack of `attacker` (definition `def`) with `power` this frame.
void ResolveAttack(const ActorDef& def, int power, const Actor& attacker);

// Only in Playing. The player loses amount / DifficultyDivisor and goes hurt
// or down; an enemy loses the full amount.
void DamagePlayer(int amount);
void DamageEnemy(int index, int amount);
