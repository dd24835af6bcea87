/*
 * Checks the stepper that moves through a list of waits, fades and button presses. RunSequenceStep
 * takes the current index and returns the one for the next frame, so the caller has to carry it
 * along. The timer, fade, input and frame time are globals shared between tests, and each test
 * sets those it depends on first.
 */
#include "core/clock.h"
#include "core/fade.h"
#include "core/input.h"
#include "core/sequence.h"

#include <gtest/gtest.h>

namespace {

TEST(Sequence, WaitsFadesAndButtonsInTurn)
{
    // Kinds 0, 1, 2, 0, 1, 0 with zero durations.
    const std::vector<int> durations(6, 0);
    const std::vector<int> kinds = {SequenceWait, SequenceWaitFade, SequenceWaitButton, SequenceWait, SequenceWaitFade, SequenceWait};
    SequenceTimer = 0;
    ResetFade();
    Input = InputMasks{};
    ResetButtonMapping();
    ElapsedMs = 16;

    int index = 0;
    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 1) << "a zero wait passes in one frame";

    SetFade(FadeToPicture, 3);
    EXPECT_EQ(RunSequenceStep(durations, kinds, index, 6), 1) << "waits while a fade runs";
    FadeMode = FadeNone;
    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 2);

    FeedInput(0);
    EXPECT_EQ(RunSequenceStep(durations, kinds, index, 6), 2) << "waits for a press";
    FeedInput(0x10);
    // A press is new for one feed only. The second feed of the same mask turns it into a held
    // button before the step looks.
    FeedInput(0x10);
    EXPECT_EQ(RunSequenceStep(durations, kinds, index, 6), 2) << "a held button is not a press";
    FeedInput(0);
    FeedInput(0x8);
    // 0x2C is 0x20, 0x8 and 0x4 together, and the release just before makes 0x8 a new press.
    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 3) << "up is part of the raw 0x2C mask";

    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 4);
    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 5);
    index = RunSequenceStep(durations, kinds, index, 6);
    EXPECT_EQ(index, 0) << "passing the end starts over";
}

TEST(Sequence, WaitAccumulatesElapsedTimeAndResetsTheSharedTimer)
{
    SequenceTimer = 0;
    const std::vector<int> durations = {100, 0};
    const std::vector<int> kinds = {SequenceWait, 99};
    ElapsedMs = 40;
    EXPECT_EQ(RunSequenceStep(durations, kinds, 0, 2), 0);
    EXPECT_EQ(RunSequenceStep(durations, kinds, 0, 2), 0);
    EXPECT_EQ(SequenceTimer, 80);
    // The third frame brings the timer to 120, past the 100 asked for. The extra 20 ms are
    // dropped, not carried into the next step.
    EXPECT_EQ(RunSequenceStep(durations, kinds, 0, 2), 1);
    EXPECT_EQ(SequenceTimer, 0);
    EXPECT_EQ(RunSequenceStep(durations, kinds, 1, 2), 1) << "an unknown kind stays";
}

} // namespace
