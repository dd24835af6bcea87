/*
 * Times how long the special-attack button is held and draws the bar that fills meanwhile. The
 * caller keeps the SkipHold: UpdateSkipHold changes it from the button state and ElapsedMs, and
 * DrawSkipBar only reads it.
 */
#include "adventure/skip_hold.h"

#include "adventure/reader_words.h"
#include "core/clock.h"
#include "core/filled_rectangle.h"
#include "core/input.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr int BarWidth = 120;
constexpr int BarHeight = 10;
constexpr int BarRight = 624;
constexpr int Border = 2;

bool SpecialDown()
{
    const int state = GetButtonState(LogicalSpecial);
    return state == ButtonPressed || state == ButtonHeld;
}

} // namespace

bool UpdateSkipHold(SkipHold& hold)
{
    if (!SpecialDown()) {
        // Letting go clears both fields, so short presses never add up and a finished hold can
        // count again.
        hold = SkipHold{};
        return false;
    }
    if (hold.awaitRelease) return false;
    hold.heldMs += ElapsedMs;
    if (hold.heldMs < SkipHoldMs) return false;
    // Zero time hides the bar, while awaitRelease keeps a button that is still down from asking
    // twice.
    hold.heldMs = 0;
    hold.awaitRelease = true;
    return true;
}

void DrawSkipBar(const SkipHold& hold, int y)
{
    if (hold.heldMs <= 0) return;
    const int left = BarRight - BarWidth;
    const std::string label = ReaderText(ReaderWord::SkipLabel);
    const int labelY = y + BarHeight / 2 - FontSize() / 2;
    SetBlend(BlendAlpha, 160);
    FillRectangle(left - TextWidth(label) - 16, labelY - 6, BarWidth + TextWidth(label) + 24, FontSize() + 12,
                  MakeColour(0, 0, 0));
    SetBlend(BlendNone, 0);
    DrawText(left - TextWidth(label) - 8, labelY, label, MakeColour(255, 255, 255), MakeColour(50, 50, 50));
    FillRectangle(left - Border, y - Border, BarWidth + Border * 2, BarHeight + Border * 2,
                  MakeColour(255, 255, 255));
    FillRectangle(left, y, BarWidth, BarHeight, MakeColour(30, 30, 40));
    // Multiplied before dividing, as whole numbers would otherwise give 0 until full: 500 ms gives
    // 120 * 500 / 1000 = 60 pixels.
    const int filled = BarWidth * std::min(hold.heldMs, SkipHoldMs) / SkipHoldMs;
    FillRectangle(left, y, filled, BarHeight, MakeColour(255, 208, 72));
}
