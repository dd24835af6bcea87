#include "menus/high_scores.h"

#include "app/game_state.h"

void RunHighScoreScreen()
{
    RankPosition = -1;
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
}
