#include "core/clock.h"
#include "core/fade.h"
#include "platform/platform.h"
#include "support/bmp_writer.h"
#include "support/fixture_game.h"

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

// The cover as it shows: a white fade picture over a black scene. Fading
// towards the picture, the screen grows lighter with the steps done; fading
// away from it, darker; after a fade to the picture the picture stays whole,
// even over a fade away that is still running.
TEST(Fade, TheCoverShowsThePictureInTheRightDirection)
{
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    ASSERT_TRUE(PlatformStart(config));
    const std::string path = MakeTempDir("fade") + "/white.bmp";
    ASSERT_TRUE(WriteBmp(path, 640, 480, [](int, int) { return Rgb{255, 255, 255}; }));
    Fade.picture = LoadPicture(path);
    struct Case {
        int firstMode;   // a fade run to its end first, or FadeNone
        int mode;
        int ms;          // at step 1, the steps done
        int grey;
    };
    const Case cases[] = {
        {FadeNone, FadeToPicture, 64, 64},
        {FadeNone, FadeToPicture, 200, 200},
        {FadeNone, FadeFromPicture, 64, 191},
        {FadeToPicture, FadeNone, 16, 255},
        {FadeToPicture, FadeFromPicture, 100, 255},
    };
    for (const Case& c : cases) {
        ResetFade();
        if (c.firstMode != FadeNone) {
            SetFade(c.firstMode, 1);
            Frame(255);
        }
        if (c.mode != FadeNone) SetFade(c.mode, 1);
        ClearScreen();
        Frame(c.ms);
        PresentScreen();
        int red = 0;
        int green = 0;
        int blue = 0;
        ASSERT_TRUE(PresentedPixel(320, 240, red, green, blue));
        EXPECT_NEAR(green, c.grey, 2) << c.firstMode << " " << c.mode << " " << c.ms;
    }
    ResetFade();
    Fade.picture = -1;
    PlatformShutdown();
}

} // namespace
