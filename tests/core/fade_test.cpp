#include "core/clock.h"
#include "core/fade.h"

#include <gtest/gtest.h>

namespace {

// Runs the overlay for one frame of `ms` milliseconds (no platform needed: the
// fade picture is -1 and drawing it does nothing).
void Frame(int ms)
{
    ElapsedMs = ms;
    DrawFadeOverlay();
}

TEST(Fade, Step3At16MsCompletesIn48Frames)
{
    ResetFade();
    SetFade(FadeToPicture, 3);
    int frames = 0;
    while (FadeMode != FadeNone && frames < 1000) {
        Frame(16);
        ++frames;
    }
    EXPECT_EQ(frames, 48);
    EXPECT_EQ(Fade.lastCompleted, FadeToPicture);
    EXPECT_EQ(Fade.count, 0);
}

TEST(Fade, StartFadeDerivesTheStepFromTheTotal)
{
    ResetFade();
    StartFade(FadeFromPicture, 1000);
    EXPECT_EQ(FadeMode, FadeFromPicture);
    EXPECT_EQ(Fade.step, 3);
    StartFade(FadeToPicture, 100);  // 100 / 255 is 0: at least 1
    EXPECT_EQ(Fade.step, 1);
}

TEST(Fade, CoverStaysUntilAFadeAwayCompletes)
{
    ResetFade();
    SetFade(FadeToPicture, 1);
    Frame(255);
    EXPECT_EQ(Fade.lastCompleted, FadeToPicture);
    // Idle frames keep the cover: nothing resets lastCompleted.
    for (int i = 0; i < 10; ++i) Frame(16);
    EXPECT_EQ(Fade.lastCompleted, FadeToPicture);
    SetFade(FadeFromPicture, 1);
    Frame(100);
    EXPECT_EQ(Fade.lastCompleted, FadeToPicture) << "still covered while the fade away runs";
    Frame(155);
    EXPECT_EQ(FadeMode, FadeNone);
    EXPECT_EQ(Fade.lastCompleted, FadeFromPicture);
}

TEST(Fade, AccumulatorCarriesRemaindersAndANewFadeContinuesTheCount)
{
    ResetFade();
    SetFade(FadeToPicture, 10);
    Frame(15);
    EXPECT_EQ(Fade.count, 1);
    EXPECT_EQ(Fade.accumulator, 5);
    Frame(5);
    EXPECT_EQ(Fade.count, 2);
    SetFade(FadeFromPicture, 10);
    Frame(10);
    EXPECT_EQ(Fade.count, 3);
}

} // namespace
