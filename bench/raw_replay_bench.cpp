// The busiest frame beside the bare SDL calls it comes to. The frame of the
// busy moment (the last stage crowded, see busy_stage.h) is measured as the
// game draws it; then a run of its frames is recorded as the calls the
// platform layer made to SDL (each copy with its texture or surface, regions,
// blend mode and modulation, each triangle, the clear and the present) and
// replayed in the same run with nothing of ours in between. Counters, per
// frame in CPU milliseconds: ours_ms, raw_ms and per_raw (ours divided by the
// raw replay; the goal is at most 1.3), draws (SDL calls per frame).
// Argument 0 draws pictures the cheapest way; 1 blends every picture, as
// drawing once did, for setting the two side by side.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "busy_stage.h"
#include "cpu_clock.h"
#include "game_copy.h"

namespace {

constexpr double BusyFrameGoalMs = 1.2;
constexpr double PerRawGoal = 1.3;
constexpr int WarmFrames = 60;
constexpr int RecordedFrameCount = 60;
constexpr int ReplayRounds = 20;

// Records the next frames of the busy moment and replays them; the CPU
// milliseconds per replayed frame, or a negative number when nothing was recorded.
double RawReplayMs(BusyCounts& counts, double& drawsPerFrame)
{
    SetDrawRecording(RecordedFrameCount);
    for (int frame = 0; frame < RecordedFrameCount * 2 && RecordedFrames() < RecordedFrameCount; ++frame)
        RunBusyFrame(counts);
    const int frames = RecordedFrames();
    drawsPerFrame = frames > 0 ? static_cast<double>(RecordedDrawCalls()) / frames : 0;
    const double start = ProcessCpuMs();
    bool replayed = true;
    for (int round = 0; round < ReplayRounds; ++round) replayed = ReplayRecordedFrames() && replayed;
    const double perFrame = (ProcessCpuMs() - start) / (static_cast<double>(frames) * ReplayRounds);
    SetDrawRecording(0);
    return replayed ? perFrame : -1.0;
}

void BM_BusyFrameBesideRaw(benchmark::State& state)
{
    // The game plays in a linked copy of build/game, so it neither reads nor
    // leaves saved files there.
    const std::string game = LinkGameCopy(TESSAROON_GAME_DIR);
    std::error_code error;
    std::filesystem::current_path(game, error);  // an empty name (no copy made) fails too
    const auto leave = [&game] {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
        RemoveGameCopy(game);
    };
    if (error) {
        state.SkipWithError("the bundled game is not built (build the 'game' target)");
        leave();
        return;
    }
    if (!StartBusyStage(true, state.range(0) == 1)) {
        state.SkipWithError("the last stage never reached play");
        EndGame();
        leave();
        return;
    }
    BusyCounts counts;
    for (int frame = 0; frame < WarmFrames; ++frame) RunBusyFrame(counts);
    counts = BusyCounts{};
    bool busy = true;
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) busy = RunBusyFrame(counts) && busy;
    const double oursMs = (ProcessCpuMs() - cpuStart) / static_cast<double>(counts.frames);
    double draws = 0;
    const double rawMs = RawReplayMs(counts, draws);
    EndGame();
    leave();
    if (!busy || rawMs <= 0) {
        state.SkipWithError("the busy moment did not hold, or nothing was recorded");
        return;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["ours_ms"] = oursMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["per_raw"] = oursMs / rawMs;
    state.counters["draws"] = draws;
    state.counters["ours_of_goal"] = oursMs / BusyFrameGoalMs;
    state.counters["per_raw_of_goal"] = oursMs / rawMs / PerRawGoal;
}

BENCHMARK(BM_BusyFrameBesideRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
