// Tessaroon: the game in its window.
#include "app/game.h"

int main()
{
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    return RunGame(config);
}
