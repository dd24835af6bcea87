// The autopilot's player: from the game's state after the last frame, the
// buttons a sensible player presses in the next one. Menus, scenarios and the
// stage select are walked through as well, so one policy plays a whole run.
#pragma once

#include <cstdint>

enum class AutopilotMode { Stages, Story };

enum class AutopilotStyle {
    Clear,  // play to win: walk right, jump gaps and walls, fight
    Lose,   // walk right and never jump or fight, to lose lives quickly
};

struct PolicySettings {
    AutopilotMode mode = AutopilotMode::Stages;
    AutopilotStyle style = AutopilotStyle::Clear;
    int stageRow = 0;      // story play: the stage select row to choose
    uint32_t variant = 0;  // varies the small choices (jump lead, waits) between attempts
};

// What the policy remembers from frame to frame. Starts zeroed for a run.
struct PolicyMemory {
    int frame = 0;
    int lastMask = 0;
    int titleFrames = 0;        // frames spent on the title menu
    int titleStep = 0;          // presses made there
    int selectStep = 0;         // presses made on the stage select
    int bestX = 0;              // furthest x reached in this life
    int stuckFrames = 0;        // frames without going further right
    int backOffFrames = 0;      // frames left of walking back before a fresh run-up
    int waitFrames = 0;         // frames left of standing still (a hazard, a platform)
    int fightFrames = 0;        // frames spent standing to fight the same way
    int ignoreFrames = 0;       // frames left of walking on past enemies
    uint32_t random = 0;        // the policy's own numbers, never the game's
};

// The button mask to press in the next frame. The caller stores the mask it
// really pressed in memory.lastMask (a recorded prefix may override the policy).
int ChooseButtons(const PolicySettings& settings, PolicyMemory& memory);
