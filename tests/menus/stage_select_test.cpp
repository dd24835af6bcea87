/*
 * Checks the stage select twice over: as a plain row count, and as a screen run frame by frame.
 * The tests write the global story state directly, feed in button masks, then read back the drawn
 * texts, the cursor or the next adventure step. A press that should count follows a frame with no
 * button, because the select acts on a button going down, not on one held.
 */
#include "menu_game.h"

#include "adventure/scenario_player.h"
#include "core/game_state.h"
#include "core/input.h"
#include "menus/stage_select.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

#include <climits>

namespace {

using StageSelect = MenuGame;

struct RowsCase {
    int progress;
    int stageCount;
    int rows;
};

TEST(StageSelectRows, UnlockedStagesUpToTheStageCount)
{
    // The count is progress + 1, kept between 0 and the stage count: 2 of 6 gives 3 rows, 40 gives
    // 6. INT_MAX is there because adding 1 to it would overflow, and -5 must give 0, not -4.
    const RowsCase cases[] = {
        {0, 6, 1}, {2, 6, 3}, {5, 6, 6}, {6, 6, 6}, {40, 6, 6}, {INT_MAX, 6, 6}, {0, 0, 0}, {-5, 6, 0},
    };
    for (const RowsCase& c : cases) {
        StoryProgress = c.progress;
        StageCount = c.stageCount;
        EXPECT_EQ(StageSelectRows(), c.rows) << "progress " << c.progress << " of " << c.stageCount;
    }
}

// The adventure scene in story play, with `progress` scenarios finished out of six stages.
void EnterSelect(int progress)
{
    StoryProgress = progress;
    StageCount = 6;
    Scene = SceneAdventure;
    PlayMode = PlayStory;
    AdventureStep = AdventureStageSelect;
}

TEST_F(StageSelect, OneRowOnAFirstStoryPlay)
{
    EnterSelect(0);
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, Utf16ToSjis(u"開始するステージを選択してください。"));
    EXPECT_EQ(texts[0].x, 96);
    EXPECT_EQ(texts[0].y, 64);
    EXPECT_EQ(texts[1].text, "Stage 1");
    EXPECT_EQ(texts[1].x, 64);
    EXPECT_EQ(texts[1].y, 96);
    EXPECT_EQ(texts[1].colour, MakeColour(255, 255, 255));
    EXPECT_EQ(texts[1].fontSize, 16);
}

TEST_F(StageSelect, UpOnTheFirstRowGoesToTheLastAndConfirmStartsItsScenario)
{
    // Six finished would unlock a seventh row, but there are six stages, so Up from row 0 wraps to
    // 5.
    EnterSelect(6);
    RunFrameWith(0);
    RunFrameWith(ButtonUp);
    EXPECT_EQ(StageSelectCursor, 5);
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    ASSERT_EQ(texts.size(), 7u) << "the prompt and six rows, not seven";
    EXPECT_EQ(TextAt(texts, 64, 96 + 32 * 5)->text, "Stage 6");
    EXPECT_EQ(TextAt(texts, 64, 96 + 32 * 5)->colour, MakeColour(255, 255, 255));
    EXPECT_EQ(TextAt(texts, 64, 96)->colour, MakeColour(100, 100, 100));

    // Confirming runs in the adventure scene, which then moves on to load the scenario.
    Scene = SceneAdventure;
    AdventureStep = AdventureStageSelect;
    // The select is called directly, not through a whole frame, so the step can be seen before the
    // scene acts on it.
    SetScriptedInput(ButtonB, false);
    ReadInput();
    RunStageSelect();
    EXPECT_EQ(StageIndex, 5);
    EXPECT_EQ(AdventureStep, AdventureLoadScenario);
    EXPECT_EQ(StageSelectCursor, 0);
}

TEST_F(StageSelect, AButtonHeldWhenTheSelectAppearsChoosesNothing)
{
    // These idle frames show the select once with nothing held, so the check below is of a second
    // visit, which must not rely on what the first one left behind.
    EnterSelect(2);
    for (int i = 0; i < 5; ++i) RunFrameWith(0);
    // Story play chosen on the title with A, which stays down.
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
    TitleMenu.cursor = TitleStory;
    RunFrameWith(0);
    RunFrameWith(ButtonA);
    ASSERT_EQ(PlayMode, PlayStory);
    for (int i = 0; i < 10; ++i) RunFrameWith(ButtonA);
    EXPECT_EQ(Scene, SceneAdventure);
    EXPECT_EQ(AdventureStep, AdventureStageSelect);
}

} // namespace
