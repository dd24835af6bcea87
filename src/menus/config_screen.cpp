#include "menus/config_screen.h"

#include "app/game_state.h"

void RunConfigScreen()
{
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
}
