// The display choice, the window's news and the still frames kept for drawing
// again, on the headless backend.
#include "platform/platform_fixture.h"

#include <cstdlib>

namespace {

using WindowTest = HeadlessPlatform;

::testing::AssertionResult Shows(const DisplayChoice& shown, int scale, bool fullscreen, bool fit)
{
    // The failure message carries the three values found, so a failing line shows what the
    // platform reported and not just that the comparison was false.
    if (shown.windowScale == scale && shown.fullscreen == fullscreen && shown.fitFullscreen == fit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows scale " << shown.windowScale << ", fullscreen "
                                         << shown.fullscreen << ", fit " << shown.fitFullscreen;
}

TEST_F(WindowTest, TheDisplayChoiceIsKeptAndReadBack)
{
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 1, false, true)) << "the largest that fits, headless: 1";
    EXPECT_EQ(LargestFittingWindowScale(), 1);
    SetDisplayChoice(DisplayChoice{3, true, false});
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 3, true, false));
    // Scale 0 asks for the largest window that fits. The headless backend resolves it to 1, and
    // the resolved number is what gets reported back.
    SetDisplayChoice(DisplayChoice{0, false, true});
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 1, false, true)) << "0 is resolved, never reported";
    // The screen stays 640x480 whatever was chosen.
    int red = 0, green = 0, blue = 0;
    // Pixels count from 0, so (639, 479) is the last one on the screen and x = 640 is the first
    // column outside it, where the read must fail.
    EXPECT_TRUE(PresentedPixel(639, 479, red, green, blue));
    EXPECT_FALSE(PresentedPixel(640, 0, red, green, blue));
}

TEST_F(WindowTest, TheConfigurationsChoiceHoldsFromTheStart)
{
    // The fixture has already started the platform with its own configuration, so it is shut down
    // first and started again with the changed one. No SetDisplayChoice call follows, so the
    // values read back can only come from the configuration.
    PlatformShutdown();
    config.display = DisplayChoice{2, true, false};
    ASSERT_TRUE(PlatformStart(config));
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 2, true, false));
}

TEST_F(WindowTest, NewsIsTakenOnceAndTellsWhereTheFocusEndedUp)
{
    EXPECT_FALSE(TakeWindowNews().focusLost);
    // The three flags are, in order, fullscreenToggled, focusLost and focusGained.
    SetScriptedWindowNews(WindowNews{false, true, false});
    WindowNews news = TakeWindowNews();
    EXPECT_TRUE(news.focusLost);
    EXPECT_FALSE(news.focusGained);
    EXPECT_FALSE(TakeWindowNews().focusLost) << "taken once";

    // News that arrives before anyone takes it is merged. Lost then gained leaves both flags set,
    // so the caller learns of the gap and also that the focus is back.
    SetScriptedWindowNews(WindowNews{false, true, false});
    SetScriptedWindowNews(WindowNews{false, false, true});
    news = TakeWindowNews();
    EXPECT_TRUE(news.focusLost && news.focusGained) << "lost and back";

    // In the opposite order the later loss must clear the earlier gain, while the fullscreen
    // toggle from the first piece of news has to survive the merge.
    SetScriptedWindowNews(WindowNews{true, false, true});
    SetScriptedWindowNews(WindowNews{false, true, false});
    news = TakeWindowNews();
    EXPECT_TRUE(news.fullscreenToggled);
    EXPECT_TRUE(news.focusLost);
    EXPECT_FALSE(news.focusGained) << "back and lost again: not focused now";
}

TEST_F(WindowTest, StillFramesAreDrawnAgainIntoTheBackBuffer)
{
    // Presenting a frame does not keep it. The red drawn here must be covered with black, because
    // KeepDrawnScreen has not been called.
    FillRect(0, 0, 640, 480, {200, 0, 0});
    PresentScreen();
    DrawKeptScreen();
    EXPECT_TRUE(Near(PixelAt(10, 10), {0, 0, 0})) << "nothing kept yet: black";

    FillRect(0, 0, 640, 480, {200, 0, 0});
    KeepDrawnScreen();
    FillRect(0, 0, 640, 480, {0, 0, 200});
    PresentScreen();
    // Clearing first makes sure the blue read below comes from DrawPresentedScreen and is not left
    // over from the fill.
    ClearScreen();
    DrawPresentedScreen();
    EXPECT_TRUE(Near(PixelAt(320, 240), {0, 0, 200})) << "the frame last presented";

    // Before the kept frame is drawn, this spot is green and the rest still blue. Finding red both
    // here and at (600, 400) shows that the kept frame replaces the whole picture.
    FillRect(100, 100, 200, 200, {0, 200, 0});
    PresentScreen();
    DrawKeptScreen();
    EXPECT_TRUE(Near(PixelAt(150, 150), {200, 0, 0})) << "the frame kept as drawn, whatever came since";
    EXPECT_TRUE(Near(PixelAt(600, 400), {200, 0, 0}));
}

// The window backend needs a display; the suite runs it under Xvfb when one is there.
TEST(WindowBackendDisplay, OpensAsChosenChangesAtOnceAndKeepsStillFrames)
{
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    config.display = DisplayChoice{2, false, true};
    ASSERT_TRUE(PlatformStart(config));
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 2, false, true));
    // The largest scale depends on the display the test runs on, so it is only checked for range
    // here and then serves as the expected result of asking for scale 0.
    const int largest = LargestFittingWindowScale();
    EXPECT_GE(largest, 1);
    EXPECT_LE(largest, 4);
    SetDisplayChoice(DisplayChoice{0, false, false});
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), largest, false, false));
    SetDisplayChoice(DisplayChoice{1, true, true});
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 1, true, true));
    SetDisplayChoice(DisplayChoice{1, false, true});
    EXPECT_TRUE(Shows(CurrentDisplayChoice(), 1, false, true));
    PumpMessages();

    ClearScreen();
    DrawFilledTriangle(0, 0, 640, 0, 0, 480, MakeColour(0, 0, 255));
    KeepDrawnScreen();
    // A black frame is presented in between, so blue at (5, 5), which lies inside the triangle,
    // can only come from the kept frame.
    ClearScreen();
    PresentScreen();
    DrawKeptScreen();
    PresentScreen();
    int red = 0, green = 0, blue = 0;
    EXPECT_TRUE(PresentedPixel(5, 5, red, green, blue));
    EXPECT_EQ(blue, 255) << "the kept frame drawn again";
    ClearScreen();
    DrawPresentedScreen();
    PresentScreen();
    EXPECT_TRUE(PresentedPixel(5, 5, red, green, blue));
    EXPECT_EQ(blue, 255) << "the presented frame drawn again";
    PlatformShutdown();
}

} // namespace
