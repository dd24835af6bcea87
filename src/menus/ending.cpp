#include "menus/ending.h"

#include "app/game_state.h"
#include "platform/platform.h"

int EndingPicture = -1;

void LoadEndingPicture() { EndingPicture = LoadPicture("graphic/title/Ending.bmp"); }

int RunEndingScreen()
{
    Scene = SceneTitle;
    PlayMode = PlayHighScores;
    return 1;
}
