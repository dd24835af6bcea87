// The busiest frame beside the bare SDL calls it comes to. The frame of the
// busy moment (the last stage crowded, see busy_stage.h) is measured as the
// game draws it; then a run of its frames is recorded as the calls the
// platform layer made to SDL (each copy with its texture or surface, regions,
// blend mode and modulation, each triangle, the clear and the present) and
// replayed with nothing of ours in between. The two take turns, a short run
// of each per iteration, so that a machine busy with other work weighs on
// both alike. Counters, per frame in CPU milliseconds: ours_ms, raw_ms and
// per_raw (ours divided by the raw replay; the goal is at most 1.3), draws
// (SDL calls per frame).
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
constexpr int Turns = 12;
constexpr int OwnFramesPerTurn = 60;
constexpr int RecordedFrameCount = 30;
constexpr int ReplayRounds = 2;

struct Tally {
    double oursMs = 0, rawMs = 0, draws = 0;
    long oursFrames = 0, rawFrames = 0, recordedFrames = 0;
    bool busy = true, replayed = true;
};

// The game's own frames of one turn, timed.
void OwnFrames(BusyCounts& counts, Tally& tally)
{
    const double start = ProcessCpuMs();
    for (int frame = 0; frame < OwnFramesPerTurn; ++frame) tally.busy = RunBusyFrame(counts) && tally.busy;
    tally.oursMs += ProcessCpuMs() - start;
    tally.oursFrames += OwnFramesPerTurn;
}

// Records the next frames of the busy moment (untimed) and replays them,
// timed. A turn that recorded nothing is left out of the replay.
void RawFrames(BusyCounts& counts, Tally& tally)
{
    SetDrawRecording(RecordedFrameCount);
    for (int frame = 0; frame < RecordedFrameCount * 2 && RecordedFrames() < RecordedFrameCount; ++frame)
        RunBusyFrame(counts);
    const int frames = RecordedFrames();
    tally.draws += static_cast<double>(RecordedDrawCalls());
    tally.recordedFrames += frames;
    const double start = ProcessCpuMs();
    for (int round = 0; round < ReplayRounds && frames > 0; ++round)
        tally.replayed = ReplayRecordedFrames() && tally.replayed;
    tally.rawMs += ProcessCpuMs() - start;
    tally.rawFrames += static_cast<long>(frames) * ReplayRounds;
    SetDrawRecording(0);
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
    Tally tally;
    for (auto _ : state) {
        OwnFrames(counts, tally);
        RawFrames(counts, tally);
    }
    EndGame();
    leave();
    if (!tally.busy || !tally.replayed || tally.rawFrames == 0) {
        state.SkipWithError("the busy moment did not hold, or nothing was recorded");
        return;
    }
    const double oursMs = tally.oursMs / static_cast<double>(tally.oursFrames);
    const double rawMs = tally.rawMs / static_cast<double>(tally.rawFrames);
    state.counters["ours_ms"] = oursMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["per_raw"] = oursMs / rawMs;
    state.counters["draws"] = tally.draws / static_cast<double>(tally.recordedFrames);
    state.counters["ours_of_goal"] = oursMs / BusyFrameGoalMs;
    state.counters["per_raw_of_goal"] = oursMs / rawMs / PerRawGoal;
}

// Each iteration is one turn of the game's own frames and one of the replay.
BENCHMARK(BM_BusyFrameBesideRaw)->Arg(0)->Arg(1)->Iterations(Turns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
