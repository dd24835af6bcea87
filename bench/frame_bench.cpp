// Headless frames per second on the title screen of the bundled game: with
// drawing (software renderer, as screenshots see it) and without (the game's
// own logic alone). items_per_second is frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"

namespace {

void TitleFrames(benchmark::State& state, bool drawing)
{
    std::error_code error;
    std::filesystem::current_path(TESSAROON_GAME_DIR, error);
    if (error) {
        state.SkipWithError("the bundled game is not built (build the 'game' target)");
        return;
    }
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.headlessDrawing = drawing;
    if (StartGame(config) != ExitOrderly) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Let the title's opening fade finish so the steady screen is measured.
    for (int frame = 0; frame < 120; ++frame) {
        SetScriptedInput(0, false);
        RunFrame();
    }
    for (auto _ : state) {
        SetScriptedInput(0, false);
        benchmark::DoNotOptimize(RunFrame());
    }
    state.SetItemsProcessed(state.iterations());
    EndGame();
}

void BM_TitleFrameDrawing(benchmark::State& state) { TitleFrames(state, true); }
void BM_TitleFrameLogicOnly(benchmark::State& state) { TitleFrames(state, false); }

BENCHMARK(BM_TitleFrameDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleFrameLogicOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
