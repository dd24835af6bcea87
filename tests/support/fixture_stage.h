// A small playable stage for tests, written on top of the fixture game: a
// player with standing, jumping, airborne, attack and hurt motions, a floor
// with a pit, a lift that starts when stood on and carries the player across,
// one checkpoint, and the pictures and masks all of it needs.
#pragma once

#include <string>

#include "defs/stage_def.h"

// Geometry of the fixture stage, in world pixels.
struct FixtureStageLayout {
    static constexpr int floorTop = 384;       // the ground's surface (row 12)
    static constexpr int pitLeft = 448;        // columns 14..21 have no ground
    static constexpr int pitRight = 704;
    static constexpr int liftX = 448;          // the lift's start, 96 x 16
    static constexpr int liftY = 320;
    static constexpr int liftStep = 2;         // pixels to the right per frame once started
    static constexpr int checkpointX = 64;
    static constexpr int checkpointY = 200;
    static constexpr int playerHeight = 64;    // base box 32 x 64; the body ends 1 above its bottom
};

// Writes the stage into `dir` (MakeFixtureGame first). False on failure.
bool MakeFixtureStage(const std::string& dir);

// The stage as MakeFixtureStage writes it, for fixtures that build on it.
StageDef FixtureStageDef();
