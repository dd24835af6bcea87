// The frame loop: one pass per frame, in exactly this order.
#include "app/game.h"

#include "app/scenes.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/settings_apply.h"
#include "stage/pause_menu.h"

namespace {
constexpr int FramePeriodMs = 16;
}

bool RunFrame()
{
    UpdateClock();
    ReadInput();
    // The window's news is taken once a frame, here, for all who follow it.
    const WindowNews news = TakeWindowNews();
    FollowWindowNews(news);
    if (news.fullscreenToggled) KeepFullscreenChoice();
    if (ElapsedMs < FramePeriodMs) SleepMs(FramePeriodMs - ElapsedMs);

    // The quit item takes effect at the end of the frame after the one that chose it.
    const int notedPlayMode = PlayMode;

    if (EscapeDown()) return false;

    RunSceneWork(notedPlayMode);

    if (Paused == 0) {
        DrawFadeOverlay();
        PresentScreen();
    }
    if (notedPlayMode == PlayQuit) return false;
    return PumpMessages();
}
