// The load step of the scenario player: the fade in, the scenario file, and
// every name of it resolved once so the pages only draw handles.
#include "adventure/scenario_player.h"

#include "core/fade.h"
#include "core/game_state.h"
#include "core/language_choice.h"
#include "core/resource_registry.h"
#include "defs/byte_io.h"
#include "defs/definition_file.h"
#include "defs/scenario_def.h"

#include <algorithm>
#include <cstdint>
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

void SetPageCount(std::vector<uint8_t>& bytes, int32_t count)
{
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
}

// The pages of a file cut short: the longest run of whole pages from its start.
// If the reader takes the file with the count lowered to n, it takes it with any
// lower count too, so the largest such n is found by halving.
ScenarioDef ReadWholePages(std::vector<uint8_t> bytes, const std::string& path)
{
    ScenarioDef best;
    if (bytes.size() < 4) return best;
    const uint32_t announced = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    // Every page takes more than four bytes, which bounds the search for any count.
    int64_t low = 0;
    int64_t high = std::min<int64_t>(static_cast<int32_t>(announced) - 1, static_cast<int64_t>(bytes.size() / 4));
    std::string ignored;
    while (low < high) {
        const int64_t middle = (low + high + 1) / 2;
        SetPageCount(bytes, static_cast<int32_t>(middle));
        ScenarioDef attempt;
        if (ReadDefinitionBytes(bytes, path, attempt, ignored)) {
            best = std::move(attempt);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// A story scene that cannot be read in full is not worth ending the game for:
// the pages that are there are shown (none when the file is missing) and the
// warning says which file to fix.
ScenarioDef ReadScenario(const std::string& path)
{
    ScenarioDef scenario;
    std::vector<uint8_t> bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, error) && ReadDefinitionBytes(bytes, path, scenario, error)) return scenario;
    scenario = ReadWholePages(std::move(bytes), path);
    std::fprintf(stderr, "Tessaroon: warning: %s; %zu page(s) of the story scene are shown\n", error.c_str(),
                 scenario.pages.size());
    return scenario;
}

} // namespace

std::string ScenarioPath(int index) { return "data/AdvScenario" + std::to_string(index) + ".dat"; }

void LoadScenarioStep()
{
    SetFade(FadeFromPicture, ScenarioFadeStepMs);
    AdventureStep = AdventurePlayPage;

    const ScenarioDef scenario = ReadScenario(LanguageDataPath(ScenarioPath(StageIndex)));
    ScenarioPlayer = ScenarioPlayerState{};
    ScenarioPlayer.pages.reserve(scenario.pages.size());
    for (const ScenarioPage& page : scenario.pages) ScenarioPlayer.pages.push_back(ResolvePage(page));
}
