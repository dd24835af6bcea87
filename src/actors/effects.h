// Effects: shots, slashes, sparks, bursts and explosions. The kinds loaded at
// start-up, the live list, spawning, animation, movement and hits.
#pragma once

#include <vector>

#include "defs/actor_defs.h"
#include "defs/effect_defs.h"

// One live effect.
struct Effect {
    int kind = 0;       // index into EffectKinds
    int state = 0;      // EffectNew, EffectRunning; 0 or less is left alone
    int frameIndex = 0;
    int frameTick = 0;
    int side = 0;       // 0 the player's, otherwise an enemy's
    int mirrored = 0;   // 1 drawn mirrored (the spawner faced right)
    int hitWait = 0;    // frames before a hitInterval effect may hit again
    int loopsLeft = 0;
    int x = 0;          // world position of the frame's top-left corner
    int y = 0;
    int vx = 0;
    int vy = 0;
};

constexpr int EffectNew = 1;
constexpr int EffectRunning = 2;

// Effect kinds with fixed roles.
constexpr int EffectHitSpark = 1;
constexpr int EffectBurst = 2;
constexpr int EffectAppear = 3;
constexpr int EffectBossBurst = 5;
constexpr int EffectBlocked = 7;

// Effect kinds (frames, hit boxes, sizes and sound indexes filled in by the
// start-up loading), in file order.
extern std::vector<EffectDef> EffectKinds;

// The live effects, in spawn order.
extern std::vector<Effect> Effects;

// Spawns effect `kind` from an actor at (actorX, actorY) facing `facing`
// (1 right) with its definition `def`, moved by (offsetX towards the facing,
// offsetY). Nothing is made (and no sound plays) when it would start far off
// screen or the kind does not exist.
void SpawnEffectFromActor(int actorX, int actorY, int facing, const ActorDef& def, int offsetX,
                          int offsetY, int kind);

// Spawns effect `kind` at a world position as the player's, without moving and
// without a visibility test.
void SpawnEffectAt(int x, int y, int kind);

// Animates, moves, draws and hits with every live effect, removing finished ones.
void UpdateEffects();

// Removes every effect of side 0.
void RemovePlayerEffects();

// True while a live effect of side 0 has a kind with power above 0.
bool IsPlayerAttacking();
