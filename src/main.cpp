// Tessaroon: the game in its window, played from the working directory when it
// holds a game, else the game installed with the program.
#include "app/dev_reload.h"
#include "app/game.h"
#include "app/game_location.h"
#include "app/game_options.h"
#include "app/start_at.h"
#include "core/mod_set.h"
#include "core/settings_apply.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& why)
{
    std::fprintf(stderr, "tessaroon: %s\n", why.c_str());
    return ExitBadData;
}

} // namespace

int main(int argc, char** argv)
{
    GameOptions options;
    std::string error;
    switch (ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case GameOptionsResult::Help:
        std::fputs(GameUsage, stdout);
        return ExitOrderly;
    case GameOptionsResult::Version:
        std::printf("tessaroon %s\n", TESSAROON_VERSION);
        return ExitOrderly;
    case GameOptionsResult::Invalid:
        std::fprintf(stderr, "tessaroon: %s (try 'tessaroon --help')\n", error.c_str());
        return ExitUsage;
    case GameOptionsResult::Play:
        break;
    }

    // Named from where the player started us, not from the game's directory we move into.
    if (!options.replayFile.empty()) options.replayFile = std::filesystem::absolute(options.replayFile).string();
    if (!options.devSource.empty()) options.devSource = std::filesystem::absolute(options.devSource).string();
    for (const std::string& dir : options.modDirs) Mods.runDirs.push_back(std::filesystem::absolute(dir).string());
    const GameLocationInputs inputs = CurrentGameLocationInputs();
    GameLocation location;
    const bool found = options.gameDir.empty() ? FindGameLocation(inputs, location, error)
                                               : NamedGameLocation(options.gameDir, inputs, location, error);
    if (!found || !UseGameLocation(location, error)) return Fail(error);

    CommandLineOverrides = RunOverrides{options.fullscreen, options.windowScale, options.mute};
    RunStart = options.start;
    RunDev = DevRun{options.dev, options.devSource, options.dev ? FindContentCompiler() : ""};
    RunLanguage.asked = options.language;
    RunLanguage.followLocale = true;
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    const std::string dataDir = PlayerDataDir(inputs.xdgDataHome, inputs.homeDir);
    if (!dataDir.empty()) config.screenshotDir = dataDir + "/screenshots";
    const int exitCode = RunGame(config, options.replayFile);
    // No window means nothing to play: say so the way a failed start says so.
    return exitCode == ExitPlatformFailed ? ExitBadData : exitCode;
}
