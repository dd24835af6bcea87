// Run timing for players who race the game: how long the stage in play and the
// whole run have taken, counted in game frames (the frame loop paces a frame at
// 16 ms) and shown as minutes, seconds and hundredths. What a frame counts for
// is the stage flow's to say (stage/run_timing.h); this keeps the counts.
#pragma once

#include <string>

inline constexpr int TimerFrameMs = 16;

// The status line's timer, as the settings choose it.
enum RunTimerChoice : int { RunTimerOff = 0, RunTimerStage = 1, RunTimerRun = 2 };

// What one frame of the game was, for the timer.
enum class TimedFrame {
    OutsideRun,   // no Arcade or Story run is going on: every count starts again
    Paused,       // the run is paused: nothing counts
    Elsewhere,    // the run goes on outside a stage's play (a story scene, a stage's title card)
    StageBegins,  // a stage is being loaded: its time starts again from zero
    StagePlay,    // the stage is played: both times go on
    StageOver,    // the stage's boss has fallen: its time stands
};

struct RunTimes {
    int runFrames = 0;    // since the run began, pauses left out
    int stageFrames = 0;  // of the stage played last, from its Ready to its boss's fall
    bool stageOver = false;  // the stage's time stands (the results are shown)
};

// Moves the counts on by one frame of the given kind. True on the frame a
// stage's time comes to stand, when it can be compared with the best.
bool CountTimedFrame(RunTimes& times, TimedFrame frame);

// "MM:SS.hh" for a number of frames; past 99 minutes the minutes go on growing.
std::string FramesAsTime(int frames);
