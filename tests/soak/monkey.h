// The soak's monkey: seeded random buttons held for random spans, leaning to
// the right so that stages get played through rather than stood in, and a
// small director that steers the run into the scenes random input reaches
// only rarely (each title item in turn, a chosen stage in stages-only play, a
// boss, its fall, the results and, after the last stage, the ending).
#pragma once

#include <cstdint>
#include <random>

struct Monkey {
    std::mt19937 random;
    int mask = 0;        // the buttons held now
    int holdFrames = 0;  // frames left before the next change
    int lastScene = 0;
    bool atTitleMenu = false;  // the title menu was up on the last frame
    int titleVisits = 0;       // arrivals at the title menu so far
};

Monkey MakeMonkey(uint32_t seed);

// The button mask for the next frame. Never Escape: that would end the run.
int NextMonkeyMask(Monkey& monkey);

// Called before each frame: points the title menu's cursor at the next item in
// turn on each arrival there, may start stages-only play on a random stage (as
// story play's stage select would), now and then call the stage's boss to where
// the player stands, and bring down a boss on the field through the game's own
// damage operation.
void DirectMonkeyRun(Monkey& monkey, int stageCount);
