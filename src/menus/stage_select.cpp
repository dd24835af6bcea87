#include "menus/stage_select.h"

#include "adventure/scenario_player.h"
#include "app/game_state.h"

void RunStageSelect()
{
    StageIndex = 0;
    AdventureStep = AdventureLoadScenario;
}
