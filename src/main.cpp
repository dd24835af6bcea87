// Tessaroon: the game in its window, played from the working directory when it
// holds a game, else the game installed with the program.
#include "app/game.h"
#include "app/game_location.h"

#include <cstdio>
#include <string>

int main()
{
    GameLocation location;
    std::string error;
    if (!FindGameLocation(CurrentGameLocationInputs(), location, error) || !UseGameLocation(location, error)) {
        std::fprintf(stderr, "tessaroon: %s\n", error.c_str());
        return ExitBadData;
    }
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    return RunGame(config);
}
