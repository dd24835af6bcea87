// The pause menu over the fixture stage, played frame by frame on the headless
// backend: resuming where play stood, the pause button, returning to the
// title, quitting, the settings screen, and the window losing the focus.
#include "actors/player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language.h"
#include "core/rank_table.h"
#include "core/settings_file.h"
#include "menus/menu_text.h"
#include "stage/action_flow.h"
#include "stage/pause_menu.h"
#include "stage/sequences.h"
#include "support/fixture_game.h"
#include "support/fixture_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests press the pause button as a mask, like the other buttons.
constexpr int Pause = Button12;

struct Pixel {
    int red = 0, green = 0, blue = 0;
    // The defaulted comparison covers all three colours and also gives the != that EXPECT_NE uses.
    bool operator==(const Pixel&) const = default;
};

Pixel PresentedAt(int x, int y)
{
    Pixel pixel;
    PresentedPixel(x, y, pixel.red, pixel.green, pixel.blue);
    return pixel;
}

class PauseMenuTest : public ::testing::Test {
protected:
    // The game files are made once for the whole suite, while SetUp starts a new game from them
    // for every test.
    static void SetUpTestSuite()
    {
        dir = MakeTempDir("pause-menu");
        ASSERT_TRUE(MakeFixtureGame(dir) && MakeFixtureStage(dir));
    }
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
        // The title's first item, stages-only play, into the stage.
        RunFrameWith(0);
        RunFrameWith(ButtonA);
        for (int frame = 0; frame < 600 && !(Scene == SceneAction && ActionState == Playing); ++frame)
            RunFrameWith(0);
        // The wait above stops after 600 frames, so a game that never reaches play fails here
        // instead of hanging the run.
        ASSERT_EQ(ActionState, Playing);
        // Some way into play, walking right.
        for (int frame = 0; frame < 30; ++frame) RunFrameWith(ButtonRight);
        RunFrameWith(0);
    }
    void TearDown() override
    {
        // These settings are global and outlive EndGame's test: the focus test finishes with
        // muteUnfocused off, and the language test leaves English chosen.
        Settings.muteUnfocused = true;
        SetSoundMuted(false);
        SetCurrentLanguage(Language::Japanese);
        EndGame();
    }
    // A press of `mask` and its release: one menu step.
    static bool Press(int mask)
    {
        RunFrameWith(mask);
        // Returns the answer of the release frame, not of the press.
        return RunFrameWith(0);
    }
    // Takes two frames, press and release, and leaves the cursor on the first item, from which the
    // tests count their steps. A failed ASSERT in here ends only this helper, not the calling
    // test.
    static void PauseNow()
    {
        Press(Pause);
        ASSERT_EQ(Paused, 1);
        ASSERT_EQ(PauseMenu.cursor, PauseResume);
    }
    static void LoseFocus()
    {
        // The second flag reports the focus lost and the third reports it gained; the news is
        // taken up by the frame that follows.
        SetScriptedWindowNews(WindowNews{false, true, false});
        RunFrameWith(0);
    }
    static void GainFocus()
    {
        SetScriptedWindowNews(WindowNews{false, false, true});
        RunFrameWith(0);
    }
    // Static because SetUpTestSuite fills it before any fixture object exists.
    static inline std::string dir;
};

TEST_F(PauseMenuTest, ResumeContinuesWherePlayStood)
{
    std::vector<DrawnText> drawn;
    MenuTextLog = &drawn;
    PauseNow();
    // The log points at a local vector, so it is cleared before that vector goes out of scope and
    // later frames draw.
    MenuTextLog = nullptr;
    const int x = GamePlayer.actor.x;
    const int y = GamePlayer.actor.y;
    const int time = RemainingTime;
    EXPECT_TRUE(PauseMenu.pictured) << "paused in play: the pause picture shows";
    for (const char16_t* item : {u"再開", u"設定", u"タイトルへ戻る", u"終了"}) {
        // The log holds the text as it was drawn, so the item is converted to the same encoding
        // before comparing.
        const std::string text = Utf16ToSjis(item);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& d) { return d.text == text; }))
            << "the menu shows its items as the pause begins";
    }
    // Held buttons and time move nothing while paused.
    for (int frame = 0; frame < 60; ++frame) RunFrameWith(ButtonRight);
    // Lets go of the held button so that the confirming press comes from a neutral state.
    RunFrameWith(0);
    EXPECT_EQ(GamePlayer.actor.x, x);
    EXPECT_EQ(GamePlayer.actor.y, y);
    EXPECT_EQ(RemainingTime, time);

    RunFrameWith(ButtonA);  // Resume
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(GamePlayer.actor.x, x) << "the frame that resumes runs no update";
    EXPECT_EQ(RemainingTime, time);
    // The first frame after the resuming one is the first to run the play again and lower the
    // time.
    RunFrameWith(0);
    EXPECT_LT(RemainingTime, time) << "play goes on from where it stood";
    EXPECT_EQ(Scene, SceneAction);
    EXPECT_EQ(ActionState, Playing);
}

TEST_F(PauseMenuTest, UpAndDownMoveTheCursorRoundAndJumpConfirmsToo)
{
    PauseNow();
    Press(ButtonDown);
    EXPECT_EQ(PauseMenu.cursor, PauseSettings);
    // The first press goes from Settings back to Resume, the second from Resume round to Quit.
    Press(ButtonUp);
    Press(ButtonUp);
    EXPECT_EQ(PauseMenu.cursor, PauseQuit) << "up from the first item wraps round";
    Press(ButtonDown);
    EXPECT_EQ(PauseMenu.cursor, PauseResume);
    RunFrameWith(ButtonB);
    EXPECT_EQ(Paused, 0);
}

TEST_F(PauseMenuTest, ThePauseButtonResumesAtOnceWhereverTheCursorIs)
{
    PauseNow();
    // Two steps down put the cursor on Return to title, so the test would notice if the pause
    // button confirmed the item instead of resuming.
    Press(ButtonDown);
    Press(ButtonDown);
    RunFrameWith(Pause);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(Scene, SceneAction);
}

TEST_F(PauseMenuTest, ReturnToTitleEndsTheRunWithoutAHighScore)
{
    // A score other than zero makes the reset checked below visible.
    Score = 987654;
    const auto ranksBefore = RankTable;
    PauseNow();
    Press(ButtonDown);
    Press(ButtonDown);
    RunFrameWith(ButtonA);
    // Starts at 1 because the confirming frame counts towards the limit of 60.
    int frames = 1;
    while (Scene != SceneTitle && frames < 60) {
        RunFrameWith(0);
        ++frames;
    }
    EXPECT_EQ(Scene, SceneTitle) << "the title within a second";
    EXPECT_EQ(PlayMode, PlayTitleMenu) << "the menu, not the high-score table";
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(LastScore, 0);
    EXPECT_EQ(RankPosition, -1);
    for (int row = 0; row < RankRowCount; ++row) EXPECT_EQ(RankTable[row].score, ranksBefore[row].score);
    // A new game starts from its beginning.
    EXPECT_EQ(ActionState, StageStart);
    EXPECT_EQ(StageIndex, 0);
    EXPECT_EQ(GamePlayer.lives, 3);
    RunFrameWith(0);
    RunFrameWith(ButtonA);
    for (int frame = 0; frame < 600 && ActionState != Playing; ++frame) RunFrameWith(0);
    EXPECT_EQ(ActionState, Playing) << "the next game reaches play again";
}

TEST_F(PauseMenuTest, ReturnToTitleInTheMiddleOfTheReadyDisplayStartsTheNextGameAfresh)
{
    // The player goes down; the Ready display that follows is paused halfway.
    GamePlayer.lives = 2;
    ActionState = PlayerDown;
    for (int frame = 0; frame < 600 && ActionState != Ready; ++frame) RunFrameWith(0);
    for (int frame = 0; frame < 60; ++frame) RunFrameWith(0);
    ASSERT_EQ(ActionState, Ready);
    ASSERT_EQ(ReadySequence.phase, 2) << "the Ready picture showing";
    Press(Pause);
    ASSERT_EQ(Paused, 1);
    EXPECT_FALSE(PauseMenu.pictured) << "no pause picture outside play";
    // Up from Resume wraps to Quit, and up again reaches Return to title, the same item that two
    // steps down would reach.
    Press(ButtonUp);
    Press(ButtonUp);
    RunFrameWith(ButtonA);  // Return to title
    RunFrameWith(0);
    ASSERT_EQ(Scene, SceneTitle);
    RunFrameWith(ButtonA);
    for (int frame = 0; frame < 600 && ActionState != Playing; ++frame) RunFrameWith(0);
    ASSERT_EQ(ActionState, Playing);
    EXPECT_EQ(GamePlayer.lives, 3);
    EXPECT_EQ(GamePlayer.actor.x, FixtureStageLayout::checkpointX) << "dropped at the stage's checkpoint";
}

TEST_F(PauseMenuTest, QuitEndsTheProgramAfterOneMoreFrame)
{
    PauseNow();
    Press(ButtonUp);
    // RunFrameWith returns whether the program goes on: the confirming frame still says yes and
    // the next one says no.
    EXPECT_TRUE(RunFrameWith(ButtonA));
    EXPECT_FALSE(RunFrameWith(0));
}

TEST_F(PauseMenuTest, EscapeStillEndsTheProgramAtOnce)
{
    PauseNow();
    // The second argument stands for Escape, which ends the program in the very frame it is
    // pressed, even while paused.
    EXPECT_FALSE(RunFrameWith(0, true));
}

TEST_F(PauseMenuTest, SettingsTakeTheMenusPlaceAndThePauseButtonGoesToThem)
{
    PauseNow();
    Press(ButtonDown);
    Press(ButtonA);
    EXPECT_TRUE(PauseMenu.inSettings);
    for (int frame = 0; frame < 10; ++frame) RunFrameWith(0);
    EXPECT_TRUE(PauseMenu.inSettings) << "the settings stay until the player leaves them";
    RunFrameWith(Pause);
    EXPECT_EQ(Paused, 1) << "the pause button does not resume from the settings";
    // A frame with nothing held separates the pause button from the next press.
    RunFrameWith(0);
    // Up from the first row to the last, "Back", and out.
    Press(ButtonUp);
    std::vector<DrawnText> drawn;
    MenuTextLog = &drawn;
    // A single frame rather than Press, so that the log holds only what was drawn in the frame
    // that leaves the settings.
    RunFrameWith(ButtonA);
    MenuTextLog = nullptr;
    EXPECT_FALSE(PauseMenu.inSettings);
    EXPECT_EQ(Paused, 1) << "back to the menu, still paused";
    EXPECT_EQ(PauseMenu.cursor, PauseSettings);
    const std::string resume = Utf16ToSjis(u"再開");
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& d) { return d.text == resume; }))
        << "the menu is shown again in the frame the settings are left";
    // The cursor is on Settings again, so a confirm that was taken twice would reopen them here.
    RunFrameWith(0);
    EXPECT_TRUE(!PauseMenu.inSettings && Paused == 1) << "the press that left the settings opens nothing";
}

TEST_F(PauseMenuTest, TheMenuSpeaksTheLanguageChosenWhilePaused)
{
    PauseNow();
    // The language changes after the menu has opened, so this passes only if the items are looked
    // up as they are drawn, not kept from when the pause began.
    SetCurrentLanguage(Language::English);
    std::vector<DrawnText> drawn;
    MenuTextLog = &drawn;
    RunFrameWith(0);
    MenuTextLog = nullptr;
    for (const char* item : {"Resume", "Settings", "Return to title", "Quit"}) {
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& d) { return d.text == item; }))
            << item;
    }
}

// The menu is drawn again every paused frame over the kept play: nothing
// builds up, and the frame under it is the play as it stood.
TEST_F(PauseMenuTest, EveryPausedFrameShowsTheSameScreen)
{
    // Taken before pausing, from a corner that the menu does not cover.
    const Pixel play = PresentedAt(5, 5);
    PauseNow();
    const Pixel panel = PresentedAt(ScreenWidth / 2 + 120, 305);
    const Pixel corner = PresentedAt(5, 5);
    EXPECT_EQ(corner, play) << "outside the menu, the play as it stood";
    // The two points lie on either side of the panel's edge: 120 pixels right of the centre is
    // inside it, 140 is outside.
    EXPECT_NE(panel, PresentedAt(ScreenWidth / 2 + 140, 305)) << "the menu's panel is drawn";
    for (int frame = 0; frame < 30; ++frame) RunFrameWith(0);
    // Down and up again return the cursor to Resume, so the screen has to match the first paused
    // frame exactly.
    Press(ButtonDown);
    Press(ButtonUp);
    EXPECT_EQ(PresentedAt(ScreenWidth / 2 + 120, 305), panel) << "the panel does not darken frame by frame";
    EXPECT_EQ(PresentedAt(5, 5), corner);
}

// Losing the focus pauses; the sound goes quiet only when the player asked for
// that, and comes back with the focus. Resuming is the player's to do.
TEST_F(PauseMenuTest, LosingTheFocusPausesAndMutesOnlyWhenAskedUntilItIsBack)
{
    const int music = MixerMusicVolume();
    // With the music at zero from the start, muting could not be told from leaving it alone.
    ASSERT_GT(music, 0);
    // Both passes share one game, so each must end with play resumed, which the next pass asserts
    // first.
    for (const bool mute : {true, false}) {
        SCOPED_TRACE(mute ? "muted in the background" : "sound kept in the background");
        Settings.muteUnfocused = mute;
        ASSERT_EQ(Paused, 0);
        LoseFocus();
        EXPECT_EQ(Paused, 1);
        EXPECT_TRUE(PauseMenu.pictured);
        EXPECT_EQ(MixerMusicVolume(), mute ? 0 : music);
        // The effects are silent exactly when muting was asked for.
        EXPECT_EQ(MixerEffectsVolume() == 0, mute);
        GainFocus();
        EXPECT_EQ(Paused, 1) << "the player resumes, not the focus";
        EXPECT_EQ(MixerMusicVolume(), music);
        // A second loss while paused would resume play if the focus worked the pause as a switch.
        LoseFocus();
        EXPECT_EQ(Paused, 1) << "losing the focus again while paused never resumes";
        GainFocus();
        RunFrameWith(Pause);
        RunFrameWith(0);
        EXPECT_EQ(Paused, 0);
    }
}

TEST_F(PauseMenuTest, LosingTheFocusOutsidePlayPausesNothing)
{
    PauseNow();
    Press(ButtonDown);
    Press(ButtonDown);
    Press(ButtonA);
    ASSERT_EQ(Scene, SceneTitle);
    // Both pieces of news arrive while the title shows, where there is no play to pause.
    LoseFocus();
    GainFocus();
    RunFrameWith(ButtonA);
    for (int frame = 0; frame < 5 && Scene != SceneAction; ++frame) RunFrameWith(0);
    // One more frame once play is entered, so that a pause held over from the title would have the
    // chance to appear.
    RunFrameWith(0);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(Scene, SceneAction) << "a focus lost on the title does not wait to pause the next game";
}

} // namespace
