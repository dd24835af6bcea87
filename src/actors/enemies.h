// Live enemies: the record built on the shared actor record, the live list,
// the special ActionCode values and the enemy update of each frame.
#pragma once

#include <vector>

#include "defs/actor_defs.h"
#include "world/actor.h"

// Special values of an enemy's ActionCode (its actor's requestedMotion), far
// above any motion number.
constexpr int ActionDefeated = 2000000000;
constexpr int ActionHit = 2000000001;
constexpr int ActionPlaced = 2000000002;
constexpr int ActionAppeared = 2000000003;
constexpr int ActionEmerging = 2000000004;
constexpr int ActionFallenOut = 2000000005;

// Frames an enemy takes to grow out of the ground, and of hit stun.
constexpr int EmergeFrames = 30;
constexpr int StunFrames = 18;

struct Enemy {
    Actor actor;  // requestedMotion is the ActionCode, blinkTimer the emerge counter
    int guard = 0;  // 1 = guards its front this frame
    int kind = 0;   // index into EnemyDefs
    std::vector<int> cooldowns;  // one per behaviour entry of the kind
    int repeat = 0;  // repeats left of the current behaviour
};

// Enemy definitions by enemy kind (filled by the start-up loading).
extern std::vector<ActorDef> EnemyDefs;

// The live enemies, in appearance order. Damage names an enemy by its index.
extern std::vector<Enemy> Enemies;

// The definition of an enemy's kind.
const ActorDef& EnemyDefOf(const Enemy& enemy);

// True when `kind` is in the stage's BossList.
bool IsBossKind(int kind);

// The respawn set-up's part: every appearance point may produce its full count
// again, and no enemy is alive.
void ResetEnemiesForRespawn();

// Appearance pass over the stage's points (enemy_appearance.cpp).
void RunEnemyAppearance();

// Updates every live enemy once, in list order (enemy_behaviour.cpp).
void UpdateEnemies();
