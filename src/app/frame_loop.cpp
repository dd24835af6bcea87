// The frame loop: one pass per frame, in exactly this order.
#include "app/game.h"

#include "app/dev_reload.h"
#include "app/replay_session.h"
#include "app/replay_watch.h"
#include "app/scenes.h"
#include "app/title_demo.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/settings_apply.h"
#include "stage/pause_menu.h"
#include "stage/run_timing.h"

namespace {
constexpr int FramePeriodMs = 16;
}

bool RunFrame()
{
    UpdateTitleDemo();
    // A replay plays its recorded frame in place of the machine's clock and input.
    ReplayFrame played;
    const bool replaying = BeginReplayFrame(played);
    if (replaying) {
        UpdateClockBy(played.elapsedMs);
        FeedInput(played.buttons);
    } else {
        UpdateClock();
        ReadInput();
    }
    // The window's news is taken once a frame, here, for all who follow it.
    WindowNews news = TakeWindowNews();
    if (replaying) news.focusLost = played.focusLost;
    FollowWindowNews(news);
    if (news.fullscreenToggled) KeepFullscreenChoice();
    if (news.reloadAsked && !replaying) HeedReloadKey();
    if (ElapsedMs < FramePeriodMs) SleepMs(FramePeriodMs - ElapsedMs);

    // The quit item takes effect at the end of the frame after the one that chose it.
    const int notedPlayMode = PlayMode;

    const bool escape = replaying ? played.escape : EscapeForFrame();
    NoteReplayFrame({Input.current, escape, news.focusLost, ElapsedMs});
    NoteTitleIdle(Input.current != 0 || escape);
    if (escape) return false;

    RunSceneWork(notedPlayMode);
    CountRunTime();

    if (Paused == 0) {
        DrawFadeOverlay();
        DrawDevNotice();
        DrawDemoCaption();
        if (Watching()) {
            // Kept without the bar, for the frames the watcher pauses on.
            KeepDrawnScreen();
            DrawWatchOverlay();
        }
        PresentScreen();
    }
    if (notedPlayMode == PlayQuit) return false;
    return PumpMessages();
}
