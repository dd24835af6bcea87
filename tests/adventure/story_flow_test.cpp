// Story play from the title menu to the hand-over, through the real frame loop.
#include "adventure/scenario_player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "support/adventure_fixture.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

namespace {

ScenarioDef OpeningScenario()
{
    ScenarioPage first = FixturePage("theme", u"ここは辺境の村、テッサルーン。@朝霧の向こうから、誰かがやって来る。");
    first.stands = {{"hero", 120, 150, 0}, {"rival", 420, 150, 1}};
    ScenarioPage second = FixturePage("theme", u"「さあ、行こう！」");
    second.stands = {{"hero", 120, 150, 0}};
    return ScenarioDef{{first, second}};
}

TEST(StoryFlow, TitleToStageSelectToScenarioToTheNextScene)
{
    struct Row {
        int stageCount;
        int sceneAfter;
    };
    // Without stages scenario 0 is the closing one, and the ending follows.
    for (const Row row : {Row{1, SceneAction}, Row{0, SceneEnding}}) {
        SCOPED_TRACE("stage count " + std::to_string(row.stageCount));
        const std::string dir = MakeTempDir("story-flow");
        ASSERT_TRUE(MakeAdventureFixtureGame(dir));
        ASSERT_TRUE(WriteScenarioFile(dir, 0, OpeningScenario()));
        ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
        StageCount = row.stageCount;
        TitleMenu = TitleMenuState{};  // as in a fresh run: the menu keeps its cursor otherwise

        for (int i = 0; i < 20; ++i) RunFrameWith(0);  // the title fades in
        PressButtons(ButtonDown);
        PressButtons(ButtonA);
        EXPECT_EQ(PlayMode, PlayStory);
        RunFrameWith(0);
        EXPECT_EQ(Scene, SceneAdventure);
        EXPECT_EQ(AdventureStep, AdventureStageSelect);

        PressButtons(ButtonA);  // the first stage
        EXPECT_EQ(AdventureStep, AdventureLoadScenario);
        RunFrameWith(0);
        EXPECT_EQ(AdventureStep, AdventurePlayPage);
        for (int i = 0; i < 70; ++i) RunFrameWith(0);  // the page fades in; the indicator shows
        EXPECT_TRUE(SavePresentedScreen(std::string(TESSAROON_BUILD_DIR) + "/story-flow-page.png"));

        PressButtons(ButtonA);
        EXPECT_EQ(ScenarioPlayer.page, 1);
        EXPECT_EQ(Scene, SceneAdventure);
        PressButtons(ButtonA);
        EXPECT_EQ(Scene, row.sceneAfter);
        EXPECT_EQ(AdventureStep, AdventureLoadScenario);
        EndGame();
    }
}

} // namespace
