// Run timing in the game: what each frame counts for (the stage's time runs
// from its Ready to its boss's fall, the run's from the title's choice to its
// end, pauses left out of both), the timer on the status line, and the stage
// time with the player's best beside it on the stage results. A new best is
// kept at once, except while a replay or the title's demo plays.
#pragma once

#include <optional>
#include <string>

#include "core/run_timer.h"

extern RunTimes RunTime;

// The stage time last come to stand, and the best it was measured against.
struct StageTimeResult {
    int frames = 0;
    std::optional<int> best;  // the best before this time (none: the first time kept)
    bool newBest = false;
};
extern StageTimeResult LastStageTime;

// Once a frame, after the scene's work.
void CountRunTime();

// The status line's timer text for the settings' choice ("" when off).
std::string StatusTimerText(int choice, const RunTimes& times);
void DrawStatusTimer();

// The results' line: "TIME 01:23.45   BEST 01:20.00", in the current language.
std::string StageTimeLine(const StageTimeResult& result);
void DrawStageTimeResult();
