// The adventure scene: stage select, scenario loading and page playing.
#pragma once

enum AdventureStepId : int { AdventureStageSelect = 0, AdventureLoadScenario = 1, AdventurePlayPage = 2 };
extern int AdventureStep;

// Loads the scenario for StageIndex.
void LoadScenarioStep();
// Plays one frame of the current scenario page.
void PlayScenarioStep();
