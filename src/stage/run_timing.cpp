/*
 * Sorts each frame by play mode, pause, scene and action state, and hands the result to
 * CountTimedFrame together with RunTime. When that call returns true, the stage's time is put into
 * LastStageTime and compared with the stored best. The drawing functions only read these two
 * records and turn their frame counts into text.
 */
#include "stage/run_timing.h"

#include "core/game_state.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "core/stage_bests.h"
#include "menus/menu_text.h"
#include "platform/platform.h"
#include "world/action_state.h"

RunTimes RunTime;
StageTimeResult LastStageTime;

namespace {

// Between the score and the weapon on the status line, clear of both.
constexpr int TimerX = 254;
constexpr int TimerY = 5;
constexpr int ResultFontSize = 24;
constexpr int ResultY = 412;

// The order of the tests matters: a pause during Playing has to count as Paused, not StagePlay,
// and outside the two run modes neither pause nor scene is looked at.
TimedFrame ThisFrame()
{
    if (PlayMode != PlayStagesOnly && PlayMode != PlayStory) return TimedFrame::OutsideRun;
    if (Paused != 0) return TimedFrame::Paused;
    if (Scene != SceneAction) return TimedFrame::Elsewhere;
    switch (ActionState) {
    case StageStart: return TimedFrame::StageBegins;
    case Ready:
    case Playing:
    case PlayerDown:
    case EventControl: return TimedFrame::StagePlay;
    case BossDefeated:
    case StageResults: return TimedFrame::StageOver;
    default: return TimedFrame::Elsewhere;
    }
}

void NoteStageTime()
{
    const BestMode mode = PlayMode == PlayStory ? BestMode::Story : BestMode::Arcade;
    // Bests are numbered from 1, so CurrentStage 0 is looked up as stage 1.
    const int stage = CurrentStage + 1;
    // The old best is read before KeepIfBest can replace it. While saved data is frozen the time
    // is still recorded for display, but newBest stays false and nothing is written.
    LastStageTime = StageTimeResult{RunTime.stageFrames, BestTime(Bests, mode, stage), false};
    if (SavedDataFrozen) return;
    LastStageTime.newBest = KeepIfBest(Bests, mode, stage, RunTime.stageFrames);
    if (LastStageTime.newBest) WriteStageBests();
}

} // namespace

void CountRunTime()
{
    if (CountTimedFrame(RunTime, ThisFrame())) NoteStageTime();
}

std::string StatusTimerText(int choice, const RunTimes& times)
{
    if (choice == RunTimerStage) return FramesAsTime(times.stageFrames);
    if (choice == RunTimerRun) return FramesAsTime(times.runFrames);
    return "";
}

void DrawStatusTimer()
{
    const std::string text = StatusTimerText(Settings.runTimer, RunTime);
    if (!text.empty()) DrawText(TimerX, TimerY, text, MakeColour(255, 255, 255), 0);
}

std::string StageTimeLine(const StageTimeResult& result)
{
    std::string line = MenuWordsIn(u"タイム ", "TIME ") + FramesAsTime(result.frames) + "   ";
    // A new best is announced without the old one; with no earlier best and no new one, the time
    // stands alone.
    if (result.newBest) return line + MenuWordsIn(u"自己ベスト更新！", "NEW BEST!");
    if (!result.best) return line;
    return line + MenuWordsIn(u"ベスト ", "BEST ") + FramesAsTime(*result.best);
}

void DrawStageTimeResult()
{
    if (Settings.runTimer == RunTimerOff) return;
    const int shownSize = FontSize();
    SetFontSize(ResultFontSize);
    const std::string line = StageTimeLine(LastStageTime);
    // The width is measured after the font size is set, or the line would be centred for the wrong
    // size.
    DrawMenuText(ScreenWidth / 2 - TextWidth(line) / 2, ResultY, line, MenuWhite());
    SetFontSize(shownSize);
}
