/*
 * Runs the control bar over a replay: new presses show it and work its items, and a countdown of
 * calls hides it again. UpdateReplayBar changes the caller's state and returns true when the
 * player chooses to leave; DrawReplayBar only reads that state.
 */
#include "menus/replay_bar.h"

#include "core/input.h"
#include "menus/menu_text.h"
#include "platform/platform.h"

#include <string>

namespace {

constexpr int BarHeight = 28;
constexpr int BarY = ScreenHeight - BarHeight;
constexpr int ItemX[BarItemCount] = {160, 320, 480};

std::string ItemWords(const ReplayBarState& bar, int item)
{
    switch (item) {
    case BarPause:
        return bar.paused ? MenuWordsIn(u"再生", "Play") : MenuWordsIn(u"一時停止", "Pause");
    case BarSpeed:
        return MenuWordsIn(u"速さ", "Speed") + " x" + std::to_string(bar.speed);
    default:
        return MenuWordsIn(u"タイトルへ", "Back to title");
    }
}

void DrawStrip()
{
    // The two triangles make up one rectangle. The blend is reset after them, or later drawing
    // would be see-through too.
    SetBlend(BlendAlpha, 160);
    const unsigned black = MakeColour(0, 0, 0);
    DrawFilledTriangle(0, BarY, ScreenWidth, BarY, 0, ScreenHeight, black);
    DrawFilledTriangle(ScreenWidth, BarY, ScreenWidth, ScreenHeight, 0, ScreenHeight, black);
    SetBlend(BlendNone, 0);
}

} // namespace

bool UpdateReplayBar(ReplayBarState& bar, int buttons)
{
    // Bits down now but not at the last call, so a held button counts once: 01 before and 11 now
    // gives 10.
    const int pressed = buttons & ~bar.lastButtons;
    bar.lastButtons = buttons;
    // Counted down before the test below, so a press on the call that reaches 0 only shows the bar
    // again.
    if (bar.shownFrames > 0) --bar.shownFrames;
    if (pressed == 0) return false;
    // The first press only shows the bar, so nobody pauses the run by accident.
    const bool wasShown = bar.shownFrames > 0;
    bar.shownFrames = ReplayBarShownFrames;
    if (!wasShown) return false;
    // Adding the count less one steps left without going negative: with three items, 0 becomes 2.
    if ((pressed & ButtonLeft) != 0) bar.cursor = (bar.cursor + BarItemCount - 1) % BarItemCount;
    if ((pressed & ButtonRight) != 0) bar.cursor = (bar.cursor + 1) % BarItemCount;
    if ((pressed & (ButtonA | ButtonB)) == 0) return false;
    switch (bar.cursor) {
    case BarPause: bar.paused = !bar.paused; return false;
    // Goes 1, 2, 4, then back to 1.
    case BarSpeed: bar.speed = bar.speed >= 4 ? 1 : bar.speed * 2; return false;
    default: return true;
    }
}

void DrawReplayBar(const ReplayBarState& bar)
{
    DrawMenuText(8, 8, MenuWordsIn(u"リプレイ", "REPLAY"), MakeColour(255, 220, 120));
    // Pausing keeps the bar up after the countdown ends.
    if (bar.shownFrames <= 0 && !bar.paused) return;
    DrawStrip();
    for (int item = 0; item < BarItemCount; ++item) {
        const std::string words = ItemWords(bar, item);
        const unsigned colour = item == bar.cursor ? MenuWhite() : MakeColour(130, 130, 130);
        DrawMenuText(ItemX[item] - TextWidth(words) / 2, BarY + 6, words, colour);
    }
}
