#include "core/input.h"
#include "menus/replay_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Presses each mask for one frame, with a frame of nothing after it; true when any asked for the title.
bool PressEach(ReplayBarState& bar, const std::vector<int>& presses)
{
    bool leave = false;
    for (const int mask : presses) {
        leave = UpdateReplayBar(bar, mask) || leave;
        leave = UpdateReplayBar(bar, 0) || leave;
    }
    return leave;
}

} // namespace

TEST(ReplayBar, TheFirstPressOnlyShowsIt)
{
    ReplayBarState bar;
    // Held, a button is one press: it shows the bar and takes nothing.
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(UpdateReplayBar(bar, ButtonA));
    EXPECT_FALSE(bar.paused);
    EXPECT_GT(bar.shownFrames, 0);
}

TEST(ReplayBar, ChoicesOnTheShownBar)
{
    struct Case {
        const char* what;
        std::vector<int> presses;  // after the press that shows the bar
        bool paused;
        int speed;
        bool leaves;
    };
    const Case cases[] = {
        {"pause", {ButtonA}, true, 1, false},
        {"pause and play again", {ButtonA, ButtonB}, false, 1, false},
        {"faster", {ButtonRight, ButtonA}, false, 2, false},
        {"faster twice", {ButtonRight, ButtonA, ButtonA}, false, 4, false},
        {"speed comes round to 1", {ButtonRight, ButtonA, ButtonA, ButtonA}, false, 1, false},
        {"back to the title", {ButtonLeft, ButtonA}, false, 1, true},
        {"right wraps round to the title", {ButtonRight, ButtonRight, ButtonB}, false, 1, true},
        {"moving takes nothing", {ButtonRight, ButtonRight}, false, 1, false},
    };
    for (const Case& c : cases) {
        ReplayBarState bar;
        PressEach(bar, {ButtonUp});
        EXPECT_EQ(PressEach(bar, c.presses), c.leaves) << c.what;
        EXPECT_EQ(bar.paused, c.paused) << c.what;
        EXPECT_EQ(bar.speed, c.speed) << c.what;
    }
}

TEST(ReplayBar, HidesAgainAfterAWhile)
{
    ReplayBarState bar;
    PressEach(bar, {ButtonA});
    for (int frame = 0; frame < ReplayBarShownFrames; ++frame) UpdateReplayBar(bar, 0);
    EXPECT_EQ(bar.shownFrames, 0);
    // Hidden again, a press shows it before it does anything.
    EXPECT_FALSE(PressEach(bar, {ButtonA}));
    EXPECT_FALSE(bar.paused);
}
