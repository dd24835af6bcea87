// One autopilot attempt: the real game run headless, exactly as the headless
// runner runs it, with the policy choosing the buttons of every frame after a
// recorded prefix. The attempt stops when its goal is reached (plus a tail),
// when it fails, or when the frames run out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play_policy.h"

enum class AutopilotGoal {
    Clear,     // clear the first stage played and reach what follows it
    GameOver,  // lose every life and reach the high-score table
    Enter,     // reach play in the first stage
};

struct AttemptConfig {
    std::string gameDir;  // the scratch copy the attempt runs in (absolute)
    uint32_t seed = 1;
    int frameMs = 16;
    int maxFrames = 60000;
    int tailFrames = 120;     // frames run after the goal is reached
    int patienceFrames = 1500;  // frames in play without getting further before giving up
    int hurtLimit = 50;         // percent of the life that may be lost before the boss
    AutopilotGoal goal = AutopilotGoal::Clear;
    int startStage = 0;       // from 1: arcade play starts straight in that stage (the runner's --stage); 0: the title
    PolicySettings policy;
    int startWait = 0;        // frames the policy stands still when it takes over from the prefix
};

struct AttemptResult {
    bool reached = false;
    int failFrame = -1;    // Clear: the frame the first life was lost or progress stopped
    int exitCode = 0;
    std::vector<int> masks;  // what was pressed, one mask per frame run
    std::string finalState;  // the headless runner's state JSON for the same end
    // Figures for the report.
    int firstPlayFrame = -1;
    int bossFrame = -1;      // the boss first seen
    int bossDownFrame = -1;  // the boss fell
    int clearFrame = -1;     // the stage's results handed over
    int livesLost = 0;
    int furthestX = 0;
    int score = 0;
};

// Runs the game in the current process: call it in a process of its own, as
// the game's state is global and is not meant to be started twice.
AttemptResult RunAttempt(const AttemptConfig& config, const std::vector<int>& prefix);
