// The search for a run that reaches its goal: when an attempt to clear a
// stage loses a life (or stops getting anywhere), the next attempt replays
// the same buttons up to a little before that moment and lets the policy
// choose again from there with other small choices, rewinding further each
// time the same spot fails again.
#pragma once

#include <ostream>

#include "autopilot_run.h"
#include "scratch_game.h"

struct SearchOutcome {
    AttemptResult best;   // the run that reached the goal, else the one that got furthest
    int attempts = 0;
};

// config.gameDir is the scratch copy; its saved files are restored from
// `saved` before every attempt. Progress lines go to `log`.
SearchOutcome SearchForRun(AttemptConfig config, int maxAttempts, const SavedFiles& saved, std::ostream& log);
