#include "state_dump.h"

#include "actors/action_flow.h"
#include "adventure/scenario_player.h"
#include "app/fade.h"
#include "app/game_state.h"
#include "stage/player.h"

#include <nlohmann/json.hpp>

std::string GameStateJson(int frame, int exitCode)
{
    nlohmann::ordered_json state;
    state["frame"] = frame;
    state["exitCode"] = exitCode;
    state["scene"] = Scene;
    state["playMode"] = PlayMode;
    state["stageIndex"] = StageIndex;
    state["stageCount"] = StageCount;
    state["paused"] = Paused;
    state["rankPosition"] = RankPosition;
    state["storyProgress"] = StoryProgress;
    state["difficultyDivisor"] = DifficultyDivisor;
    state["lastScore"] = LastScore;
    state["score"] = Score;
    state["actionState"] = ActionState;
    state["lives"] = GamePlayer.lives;
    state["adventureStep"] = AdventureStep;
    state["fadeMode"] = FadeMode;
    return state.dump(2) + "\n";
}
