/*
 * Classifies each game frame into the run and stage counts, and turns a count into text; a stage's
 * time freezes at the first StageOver and stays so until StageBegins.
 */
#include "core/run_timer.h"

#include <cstdio>

bool CountTimedFrame(RunTimes& times, TimedFrame frame)
{
    switch (frame) {
    case TimedFrame::OutsideRun:
        times = RunTimes{};
        return false;
    case TimedFrame::Paused:
        return false;
    case TimedFrame::Elsewhere:
        break;
    case TimedFrame::StageBegins:
        times.stageFrames = 0;
        times.stageOver = false;
        break;
    case TimedFrame::StagePlay:
        if (!times.stageOver) ++times.stageFrames;
        break;
    case TimedFrame::StageOver:
        // The run goes on counting behind the results; only the first of these frames returns
        // true.
        ++times.runFrames;
        if (times.stageOver) return false;
        times.stageOver = true;
        return true;
    }
    ++times.runFrames;
    return false;
}

std::string FramesAsTime(int frames)
{
    // Widened before multiplying so large counts cannot overflow; 4001 frames give 64016 ms, shown
    // as "01:04.01".
    const long long ms = static_cast<long long>(frames < 0 ? 0 : frames) * TimerFrameMs;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld.%02lld", ms / 60000, ms / 1000 % 60, ms / 10 % 100);
    return text;
}
