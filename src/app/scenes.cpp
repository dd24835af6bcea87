/*
 * Runs one frame's work for the current scene. The scene functions move play on by setting Scene,
 * PlayMode or AdventureStep, and the change is acted on at the next call of RunSceneWork. A
 * PlayStagesOnly run thus goes from title to adventure to action over three calls.
 */
#include "app/scenes.h"

#include "adventure/scenario_player.h"
#include "core/game_state.h"
#include "menus/config_screen.h"
#include "menus/ending.h"
#include "menus/high_scores.h"
#include "menus/stage_select.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "stage/pause_menu.h"

void RunTitleScene()
{
    ClearScreen();
    switch (PlayMode) {
    case PlayStagesOnly:
    case PlayStory:
        AdventureStep = AdventureStageSelect;
        Scene = SceneAdventure;
        break;
    case PlayHighScores:
        RunHighScoreScreen();
        break;
    case PlayConfiguration:
        RunConfigScreen();
        break;
    default:
        PlayMode = RunTitleMenu();
        break;
    }
}

// A pause asked for during the update begins only after that update is done; paused frames return
// before the screen is cleared.
void RunActionScene()
{
    if (Paused != 0) {
        RunPausedFrame();
        return;
    }
    ClearScreen();
    const bool pictured = RunActionUpdate() == 2;
    if (PauseAskedThisFrame()) BeginPause(pictured);
}

void RunAdventureScene()
{
    ClearScreen();
    switch (AdventureStep) {
    case AdventureStageSelect: RunStageSelect(); break;
    case AdventureLoadScenario: LoadScenarioStep(); break;
    case AdventurePlayPage: PlayScenarioStep(); break;
    default: break;
    }
}

void RunSceneWork(int notedPlayMode)
{
    MeasureDecodedActorBoxes();
    switch (Scene) {
    case SceneTitle:
        RunTitleScene();
        break;
    case SceneAction:
        RunActionScene();
        break;
    case SceneAdventure:
        // Stage select and scenario pages belong to the story, so other modes pass straight on to
        // the action scene.
        if (notedPlayMode == PlayStory) {
            RunAdventureScene();
        } else {
            Scene = SceneAction;
        }
        break;
    case SceneEnding:
        if (RunEndingScreen() != 0) ResetForNewGame();
        break;
    default:
        break;
    }
}
