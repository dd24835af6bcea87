// The load step of the scenario player: the fade in, the scenario file, and
// every name of it resolved once so the pages only draw handles.
#include "adventure/scenario_player.h"

#include "app/fade.h"
#include "app/game_state.h"
#include "app/resource_registry.h"
#include "defs/definition_file.h"
#include "defs/scenario_def.h"

#include <cstdio>

namespace {

// The first page emerges from the fade picture over about 765 ms.
constexpr int ScenarioFadeStepMs = 3;

int PictureNamed(int kind, const std::string& name)
{
    return ResourceHandle(kind, LookupResource(kind, name));
}

PageRuntime ResolvePage(const ScenarioPage& page)
{
    PageRuntime runtime;
    runtime.background = PictureNamed(ResourceBackground, page.background);
    for (const StandEntry& stand : page.stands)
        runtime.stands.push_back({PictureNamed(ResourceStand, stand.name), stand.x, stand.y, stand.mirror});
    runtime.face = PictureNamed(ResourceFace, page.face);
    // Sounds are kept by index: playing one checks it against the table.
    runtime.sound = LookupResource(ResourceSound, page.sound);
    runtime.musicPath = "sound/music/" + page.music + ".mp3";
    runtime.text = page.text;
    return runtime;
}

// A story scene that cannot be read is skipped rather than ending the game:
// the player goes on to the stage, and the warning says which file to fix.
ScenarioDef ReadScenario(const std::string& path)
{
    ScenarioDef scenario;
    std::string error;
    if (!ReadDefinitionFile(path, scenario, error)) {
        std::fprintf(stderr, "Tessaroon: warning: %s; the story scene is skipped\n", error.c_str());
        scenario.pages.clear();
    }
    return scenario;
}

} // namespace

std::string ScenarioPath(int index) { return "data/AdvScenario" + std::to_string(index) + ".dat"; }

void LoadScenarioStep()
{
    SetFade(FadeFromPicture, ScenarioFadeStepMs);
    AdventureStep = AdventurePlayPage;

    const ScenarioDef scenario = ReadScenario(ScenarioPath(StageIndex));
    ScenarioPlayer = ScenarioPlayerState{};
    ScenarioPlayer.pages.reserve(scenario.pages.size());
    for (const ScenarioPage& page : scenario.pages) ScenarioPlayer.pages.push_back(ResolvePage(page));
}
