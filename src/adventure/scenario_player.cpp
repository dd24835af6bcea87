// The play step of the scenario player: one page per frame drawn, its text
// shown five lines at a time, and the hand-over when the last page is passed.
#include "adventure/scenario_player.h"

#include "adventure/message_window.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/resource_registry.h"
#include "core/saved_data.h"
#include "platform/platform.h"

int AdventureStep = AdventureStageSelect;
ScenarioPlayerState ScenarioPlayer;

namespace {

void DrawPageScenery(const PageRuntime& page)
{
    DrawPicture(0, 0, page.background, false);
    for (const StandRuntime& stand : page.stands) {
        if (stand.mirror != 0)
            DrawPictureMirrored(stand.x, stand.y, stand.picture, true);
        else
            DrawPicture(stand.x, stand.y, stand.picture, true);
    }
    DrawAdventureWindow(page.face);
}

// Music carries on across pages that name the same file; a new file replaces
// it, and one that cannot be played leaves silence rather than the old tune.
void StartPageMusic(int index)
{
    const std::vector<PageRuntime>& pages = ScenarioPlayer.pages;
    if (index > 0 && pages[index - 1].musicPath == pages[index].musicPath) return;
    StopMusic();
    PlayMusic(pages[index].musicPath);
}

// Done once per page, not per frame: a page without text must not replay its
// sound or restart its music on every frame it is shown.
void StartPage(const PageRuntime& page)
{
    ScenarioPlayer.pendingLines = LayoutMessage(FillKeyNames(page.text), MessageTextWidth);
    PlaySoundByIndex(page.sound);
    StartPageMusic(ScenarioPlayer.page);
    ScenarioPlayer.pageStarted = true;
}

// A press shows the next window; holding attack and jump together runs
// through the text one window per frame.
bool PlayerAsksForMore()
{
    const int attack = GetButtonState(LogicalAttack);
    return attack == ButtonPressed || (attack == ButtonHeld && GetButtonState(LogicalJump) == ButtonHeld);
}

// After the closing scenario (the one past the last stage) comes the ending;
// there is no stage to play.
int SceneAfterScenario() { return StageIndex < StageCount ? SceneAction : SceneEnding; }

void FinishScenario()
{
    StopMusic();
    Scene = SceneAfterScenario();
    if (StoryProgress < StageIndex) StoryProgress = StageIndex;
    // Written every time, so the file always holds the progress in memory.
    WriteSaveData();
    AdventureStep = AdventureLoadScenario;
    ScenarioPlayer.page = 0;
    ScenarioPlayer.pageStarted = false;
}

void NextPage()
{
    ScenarioPlayer.pageStarted = false;
    if (ScenarioPlayer.page + 1 < static_cast<int>(ScenarioPlayer.pages.size()))
        ScenarioPlayer.page += 1;
    else
        FinishScenario();
}

} // namespace

void PlayScenarioStep()
{
    if (ScenarioPlayer.pages.empty()) {
        Scene = SceneAfterScenario();
        AdventureStep = AdventureLoadScenario;
        return;
    }
    const PageRuntime& page = ScenarioPlayer.pages[static_cast<size_t>(ScenarioPlayer.page)];
    DrawPageScenery(page);
    if (!ScenarioPlayer.pageStarted) StartPage(page);

    const MessageLines remaining = DrawMessageLines(ScenarioPlayer.pendingLines, AdventureTextY,
                                                    MakeColour(255, 255, 255), MakeColour(50, 50, 50));
    if (!PlayerAsksForMore()) return;
    ScenarioPlayer.pendingLines = remaining;
    if (remaining.empty()) NextPage();
}
