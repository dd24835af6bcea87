#include "adventure/message_window.h"

#include "adventure/scenario_player.h"
#include "core/clock.h"
#include "platform/platform.h"

AdventureWindowState AdventureWindow;

namespace {
// The indicator is hidden until the timer passes the first mark, shown until
// it passes the second, and then the cycle starts again.
constexpr int IndicatorShowAfterMs = 1000;
constexpr int IndicatorCycleMs = 2000;
} // namespace

void LoadMessageWindowGraphics()
{
    AdventureWindow = AdventureWindowState{};
    AdventureWindow.board = LoadPicture("graphic/system/AdvMessageBoad.bmp");
    AdventureWindow.indicator = LoadPicture("graphic/system/pushNext.bmp");
    AdventureStep = AdventureStageSelect;
}

void DrawAdventureWindow(int face)
{
    DrawPicture(AdventureBoardX, AdventureBoardY, AdventureWindow.board, true);
    AdventureWindow.blinkMs += ElapsedMs;
    if (AdventureWindow.blinkMs > IndicatorShowAfterMs)
        DrawPicture(AdventureBoardX, AdventureBoardY, AdventureWindow.indicator, true);
    if (AdventureWindow.blinkMs > IndicatorCycleMs) AdventureWindow.blinkMs = 0;
    DrawPicture(AdventureFaceX, AdventureFaceY, face, true);
}
