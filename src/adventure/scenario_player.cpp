#include "adventure/scenario_player.h"

#include "app/game_state.h"

int AdventureStep = AdventureStageSelect;

// With no scenario to show, the story goes straight on to the stage.
void LoadScenarioStep()
{
    Scene = StageIndex < StageCount ? SceneAction : SceneEnding;
    AdventureStep = AdventureLoadScenario;
}

void PlayScenarioStep() { LoadScenarioStep(); }
