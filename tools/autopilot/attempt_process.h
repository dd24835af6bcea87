// Runs an attempt, or a replay through the headless runner, in a child
// process: the game's state is global, so every run gets a fresh process, and
// the autopilot itself never starts the game.
#pragma once

#include <string>
#include <vector>

#include "autopilot_run.h"
#include "runner.h"

// RunAttempt in a child process. A child that dies is an attempt that failed
// at frame 0 with exit code 3.
AttemptResult RunAttemptInChild(const AttemptConfig& config, const std::vector<int>& prefix);

// RunHeadless in a child process; its state JSON is returned in `state`.
// Returns the runner's exit code (3 when the child died).
int ReplayInChild(const HeadlessOptions& options, std::string& state);
