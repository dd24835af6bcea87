/*
 * Drives the title menu through whole frames of a headless game and checks where its cursor, the
 * play mode, the fade and the pixels on screen end up. Most tests place TitleMenu.cursor by hand
 * after a frame with no button, then send masks and read PlayMode, which tells which screen the
 * menu handed over to. The cursor outlives a visit to another screen, while the fade starts afresh
 * on return.
 */
#include "menu_game.h"

#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "menus/config_screen.h"
#include "menus/high_scores.h"
#include "menus/press_screen.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "support/fixture_game.h"

#include <filesystem>
#include <vector>

namespace {

using TitleMenuTest = MenuGame;

constexpr int D = ButtonDown;
constexpr int U = ButtonUp;

// Each entry of frames is the button mask of one frame, so {D, 0, D} is two presses and {D, D, D}
// is one press held for three frames.
struct CursorCase {
    const char* name;
    int start;
    std::vector<int> frames;
    int expected;
};

TEST_F(TitleMenuTest, CursorMovesOncePerPressAndWraps)
{
    const CursorCase cases[] = {
        {"down moves one row", 0, {D}, 1},
        {"holding down moves once", 0, {D, D, D}, 1},
        {"two presses move two rows", 0, {D, 0, D}, 2},
        {"down on the last item wraps to the first", 4, {D}, 0},
        {"up on the first item wraps to the last", 0, {U}, 4},
        {"up moves one row", 3, {U}, 2},
        {"down and up in one frame cancel", 2, {D | U}, 2},
        {"down and up in one frame on the last item", 4, {D | U}, 4},
        {"down and up in one frame on the first item", 0, {D | U}, 0},
        {"left and right do nothing", 1, {ButtonLeft, 0, ButtonRight}, 1},
    };
    for (const CursorCase& c : cases) {
        // The cases share one running game: this frame releases what the last case held, or its
        // first button would count as still down and move nothing.
        RunFrameWith(0);
        TitleMenu.cursor = c.start;
        for (int mask : c.frames) RunFrameWith(mask);
        EXPECT_EQ(TitleMenu.cursor, c.expected) << c.name;
        EXPECT_EQ(PlayMode, PlayTitleMenu) << c.name;
    }
}

TEST_F(TitleMenuTest, AttackOrJumpConfirmsTheItemUnderTheCursor)
{
    for (int button : {ButtonA, ButtonB}) {
        for (int item : {TitleHighScores, TitleConfiguration}) {
            // Confirming leaves the menu, so each round has to put the game back on the title.
            Scene = SceneTitle;
            PlayMode = PlayTitleMenu;
            RunFrameWith(0);
            TitleMenu.cursor = item;
            RunFrameWith(button);
            // An item's number is also the play mode it opens, so the two compare directly.
            EXPECT_EQ(PlayMode, item) << "button " << button;
            EXPECT_FALSE(TitleMenu.fadedIn) << "the next visit fades in again";
        }
    }
    // A rebound attack confirms on its new button, and no longer on the old one.
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
    ButtonMapping[0] = ButtonX;
    RunFrameWith(0);
    TitleMenu.cursor = TitleHighScores;
    RunFrameWith(ButtonA);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    // ButtonX was up in the frame before, so it counts as a new press even though no empty frame
    // separates it from ButtonA.
    RunFrameWith(ButtonX);
    EXPECT_EQ(PlayMode, PlayHighScores);
}

TEST_F(TitleMenuTest, AButtonHeldWhenTheMenuAppearsConfirmsNothing)
{
    // Leave the configuration screen with A and keep it down: the menu comes
    // back with its cursor on the configuration item, and must not re-enter it.
    TitleMenu.cursor = TitleConfiguration;
    Press(ButtonA);
    ASSERT_EQ(PlayMode, PlayConfiguration);
    ConfigScreen.row = ConfigSaveRow;
    RunFrameWith(ButtonA);
    ASSERT_EQ(PlayMode, PlayTitleMenu);
    // 30 frames at 16 ms are 480 ms, well past the 255 ms fade, so the held button is ignored both
    // during the fade and after it.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(RunFrameWith(ButtonA));
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    RunFrameWith(0);
    RunFrameWith(ButtonB);
    EXPECT_EQ(PlayMode, PlayConfiguration);
}

// RunFrameWith returns whether the game goes on: true for the frame that sets PlayQuit, false for
// the next.
TEST_F(TitleMenuTest, TheQuitItemEndsTheGameOneFrameLater)
{
    RunFrameWith(0);
    TitleMenu.cursor = TitleQuit;
    EXPECT_TRUE(RunFrameWith(ButtonA)) << "the frame that chose it still runs to its end";
    EXPECT_EQ(PlayMode, PlayQuit);
    EXPECT_FALSE(RunFrameWith(0));
}

TEST_F(TitleMenuTest, EachVisitFadesInFromTheFadePicture)
{
    RunFrameWith(0);
    EXPECT_EQ(FadeMode, FadeFromPicture);
    EXPECT_EQ(Fade.step, 1);
    // 255 ms at 16 ms a frame take 16 frames, so the limit of 20 leaves a little room.
    EXPECT_TRUE(RunUntil([] { return FadeMode == FadeNone; }, 20)) << "255 ms at 16 ms a frame";

    TitleMenu.cursor = TitleHighScores;
    RunFrameWith(ButtonA);
    // The button is pressed once the table has reached its waiting step, so that the press is the
    // one that sends it back.
    ASSERT_TRUE(RunUntil([] { return HighScoreStep == PressWaitButton; }, 60)) << "table faded in";
    Press(ButtonA);
    ASSERT_TRUE(RunUntil([] { return PlayMode == PlayTitleMenu; }, 100)) << "back from the table";
    RunFrameWith(0);
    EXPECT_EQ(FadeMode, FadeFromPicture);
    EXPECT_EQ(Fade.step, 1);
    EXPECT_EQ(TitleMenu.cursor, TitleHighScores) << "the cursor is where it was left";
}

TEST_F(TitleMenuTest, ItemsAreDrawnDownTheRightHalfWithTheCursorItemSelected)
{
    TitleMenu.cursor = TitleStory;
    RunFrameWith(0);
    // The colours below are exact, so the fade must be over before any pixel is read.
    ASSERT_TRUE(RunUntil([] { return FadeMode == FadeNone; }, 30));
    RunFrameWith(0);
    EXPECT_EQ(TitlePictures.itemHeight, 40);
    for (int item = 0; item < TitleItemCount; ++item) {
        int r = 0, g = 0, b = 0;
        // This is the middle of the row's height, 40 pixels in from the left edge: item 2 is read
        // at (424, 280).
        ASSERT_TRUE(PresentedPixel(384 + 40, 180 + item * 40 + 20, r, g, b));
        if (item == TitleStory) {
            EXPECT_EQ(r, 255) << "selected picture on item " << item;
            EXPECT_EQ(g, 220);
        } else {
            EXPECT_EQ(r, 110) << "unselected picture on item " << item;
        }
        // Blue grows by 30 per cell, so it tells which cell of the strip was drawn: unselected
        // item 2 must show 100 + 60 = 160. A right picture in the wrong row would fail here.
        EXPECT_EQ(b, (item == TitleStory ? 20 : 100) + item * 30) << "cell " << item << " of its strip";
    }
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(PresentedPixel(384 + 2, 180 + 20, r, g, b));
    EXPECT_EQ(r, 20) << "the black margin of an item is transparent: the title shows through";
}

} // namespace

TEST_F(TitleMenuTest, MissingTitlePicturesLeaveTheMenuWorking)
{
    // Pictures are read when the game starts, so it is ended first and started again without the
    // files.
    EndGame();
    for (const char* name : {"Title.bmp", "modeSelect.bmp", "modeUnSelect.bmp", "cursor.bmp", "config.bmp"}) {
        std::filesystem::remove(dir + "/graphic/title/" + name);
    }
    ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    // With no picture to measure, the item height is 0 and the handles are all -1; the menu must
    // still take presses.
    EXPECT_EQ(TitlePictures.itemHeight, 0);
    EXPECT_EQ(TitlePictures.selected, std::vector<int>(5, -1));
    EXPECT_EQ(TitlePictures.unselected, std::vector<int>(5, -1));
    RunFrameWith(0);
    TitleMenu.cursor = TitleConfiguration;
    Press(ButtonA);
    ASSERT_EQ(PlayMode, PlayConfiguration);
    for (int i = 0; i < 25; ++i) RunFrameWith(0);
    ConfigScreen.row = ConfigCancelRow;
    RunFrameWith(ButtonA);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
}
