// A small action stage built in memory for the actors' tests: the headless
// platform, an empty walled-in map with a floor, box-shaped actor kinds, and
// every live list empty, in Playing.
#pragma once

#include <gtest/gtest.h>

#include "defs/actor_defs.h"
#include "defs/effect_defs.h"

// Screen-sized map, 2 screens wide, floor tiles on row FloorRow.
constexpr int FloorRow = 12;
constexpr int FloorY = FloorRow * 32;

// A kind of one motion whose every box is the whole width x height base box.
ActorDef BoxActor(int width, int height, int enemySide);

// An effect kind whose one frame of frameTime frames has a hit box of the
// whole size (or none), with power and hitInterval.
EffectDef BoxEffect(int size, int power, int hitInterval, int frameCount = 1, bool hitBox = true);

class ActionWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds an enemy kind to EnemyDefs and returns its index.
    int AddEnemyKind(const ActorDef& def);
    // Appends a live enemy of `kind` behaving normally at (x, y) and returns its index.
    int AddEnemy(int kind, int x, int y);
    // Places the player (a 32 x 64 box) at (x, y).
    void PlacePlayer(int x, int y);
    // One frame's clock: ElapsedMs = ms and the frame flags advance.
    void Tick(int ms = 16);
};
