/*
 * Runs the ending screen from its fade-in to the hand-over to the high-score table, checking the
 * score text, the presses it accepts and the game state it resets. Two tests go through whole game
 * frames, while the last calls the screen function itself to see its return value.
 */
#include "menu_game.h"

#include "actors/player.h"
#include "core/clock.h"
#include "core/colours.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "menus/ending.h"
#include "menus/press_screen.h"
#include "platform/platform.h"
#include "stage/action_flow.h"

namespace {

using EndingScreen = MenuGame;

TEST_F(EndingScreen, ShowsTheFinalScoreAsTenDigits)
{
    LastScore = 12345;
    Scene = SceneEnding;
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    ASSERT_EQ(texts.size(), 2u) << "the score and the hint";
    EXPECT_EQ(texts[1].text, Utf16ToSjis(u"Zを押してください"));
    EXPECT_EQ(texts[1].fontSize, 16);
    EXPECT_EQ(texts[0].text, "0000012345");
    EXPECT_EQ(texts[0].x, 384);
    EXPECT_EQ(texts[0].y, 288);
    EXPECT_EQ(texts[0].fontSize, 32);
    EXPECT_EQ(texts[0].colour, ColourByIndex(2));
    for (const auto& [score, shown] : {std::pair{0, "0000000000"}, std::pair{2147483647, "2147483647"}}) {
        LastScore = score;
        // The largest int has exactly ten digits, so it fills the field with no padding.
        EXPECT_EQ(EndingScoreText(), shown);
    }
}

TEST_F(EndingScreen, APressAfterTheFadeInEndsItAndTheHighScoresFollow)
{
    LastScore = 500;
    Score = 500;
    // Nonzero starting values, so that the zeros expected after the ending show a real reset.
    StageIndex = 6;
    Scene = SceneEnding;
    RunFrameWith(0);
    EXPECT_EQ(FadeMode, FadeFromPicture);
    for (int i = 0; i < 10; ++i) Press(ButtonA);
    EXPECT_EQ(EndingStep, PressWaitFadeIn) << "a press during the fade-in does nothing";
    ASSERT_TRUE(RunUntil([] { return EndingStep == PressWaitButton; }, 40));
    Press(ButtonA);
    EXPECT_EQ(FadeMode, FadeToPicture);
    ASSERT_TRUE(RunUntil([] { return Scene != SceneEnding; }, 60));
    EXPECT_EQ(Scene, SceneTitle);
    EXPECT_EQ(PlayMode, PlayHighScores);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(StageIndex, 0);
    EXPECT_EQ(GamePlayer.lives, 3);
    EXPECT_EQ(ActionState, ActionLoadStage);
    EXPECT_EQ(EndingStep, 0);
    EXPECT_EQ(FontSize(), 16);
}

TEST_F(EndingScreen, ReportsCompletionOnlyOnItsLastFrame)
{
    Scene = SceneEnding;
    int finished = 0;
    EndingStep = PressFadeOut;
    for (int i = 0; i < 80 && Scene == SceneEnding; ++i) {
        ElapsedMs = 16;
        // Calling the screen directly skips the frame loop, so the test supplies the elapsed time
        // and draws the fade overlay itself. Adding up the returned values would give more than
        // one if completion were reported on an earlier frame as well.
        finished += RunEndingScreen();
        DrawFadeOverlay();
    }
    EXPECT_EQ(finished, 1);
}

} // namespace
