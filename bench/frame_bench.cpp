// Frame costs, start-up time and peak memory of the bundled game, each with its
// budget beside it, measured in the same run:
//   - the title screen headless, with drawing (software renderer, as
//     screenshots see it) and without (the game's own logic alone);
//   - the busiest frame (the last stage crowded with every enemy kind, the
//     boss, effects, all layers and the status display): at most 3 ms with
//     drawing, at least 20,000 frames per second without;
//   - start-up to the first presented title frame: at most 300 ms with loose
//     files, and with .pac archives at most 1.3 times the loose figure; the
//     goal is at most 150 ms of wall time either way, as a player waits it;
//   - the peak resident memory of a whole play session: at most 200 MB.
// The machine these run on is shared, so the budgets are judged on CPU time
// (wall time is reported too). items_per_second is frames per second.
// The game plays in linked copies of build/game and build/game-pac, so what a
// player saved there is not read and what the benchmarks save is not left there.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/game.h"
#include "busy_stage.h"
#include "cpu_clock.h"
#include "game_copy.h"
#include "play_session.h"

namespace {

constexpr double BusyFrameBudgetMs = 3.0;
constexpr double LogicFramesBudget = 20000.0;
constexpr double StartupBudgetMs = 300.0;
constexpr double StartupWallGoalMs = 150.0;
constexpr double ArchiveStartupFactor = 1.3;
constexpr double SessionMemoryBudgetMb = 200.0;
constexpr double MinPlayingShare = 0.9;  // of the busy frames spent in play
constexpr const char* PlaySessionFlag = "--play-session";

// The copies of the two game trees the benchmarks play in; made in main().
std::string LooseGame, PackedGame;

double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool EnterGame(benchmark::State& state, const std::string& dir)
{
    std::error_code error;
    std::filesystem::current_path(dir, error);  // an empty name (no copy made) fails too
    if (error) state.SkipWithError("the bundled game is not built (build the 'game' target)");
    return !error;
}

void TitleFrames(benchmark::State& state, bool drawing)
{
    if (!EnterGame(state, LooseGame)) return;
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

// The busy frame: the per-frame CPU milliseconds and frames per second, and
// the share of the budget they use (below 1 is within it).
void BusyFrames(benchmark::State& state, bool drawing)
{
    if (!EnterGame(state, LooseGame)) return;
    if (!StartBusyStage(drawing)) {
        state.SkipWithError("the last stage never reached play");
        EndGame();
        return;
    }
    BusyCounts counts;
    bool busy = true;
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) busy = RunBusyFrame(counts) && busy;
    const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / static_cast<double>(counts.frames);
    EndGame();
    const double playing = static_cast<double>(counts.playingFrames) / static_cast<double>(counts.frames);
    if (!busy || playing < MinPlayingShare) state.SkipWithError("the busy moment did not hold while measured");
    state.counters["playing_share"] = playing;
    state.SetItemsProcessed(state.iterations());
    state.counters["cpu_ms"] = cpuPerFrame;
    state.counters["cpu_fps"] = 1000.0 / cpuPerFrame;
    state.counters["enemies"] = static_cast<double>(counts.enemies) / static_cast<double>(counts.frames);
    state.counters["effects"] = static_cast<double>(counts.effects) / static_cast<double>(counts.frames);
    state.counters["boss_share"] = static_cast<double>(counts.bossFrames) / static_cast<double>(counts.frames);
    state.counters["of_budget"] = drawing ? cpuPerFrame / BusyFrameBudgetMs : LogicFramesBudget * cpuPerFrame / 1000.0;
}

void BM_BusyFrameDrawing(benchmark::State& state) { BusyFrames(state, true); }
void BM_BusyFrameLogicOnly(benchmark::State& state) { BusyFrames(state, false); }

struct StartupTimes {
    double cpu = 0, wall = 0;
};

// Start-up and the first frame (the first presented title screen), then shutdown.
bool StartToFirstFrame(const std::string& dir, StartupTimes& times)
{
    std::error_code error;
    std::filesystem::current_path(dir, error);
    if (error) return false;
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    const double cpu = ProcessCpuMs(), wall = WallMs();
    const bool started = StartGame(config) == ExitOrderly;
    if (started) {
        SetScriptedInput(0, false);
        RunFrame();
    }
    times.cpu += ProcessCpuMs() - cpu;
    times.wall += WallMs() - wall;
    if (started) EndGame();
    return started;
}

// Loose files and archives alternate in each iteration, so both see the same load on the machine.
void BM_StartupLooseAndArchives(benchmark::State& state)
{
    StartupTimes loose, packed;
    bool ok = true;
    for (auto _ : state) {
        ok = StartToFirstFrame(LooseGame, loose) && ok;
        ok = StartToFirstFrame(PackedGame, packed) && ok;
    }
    if (!ok) {
        state.SkipWithError("the game did not start from build/game or build/game-pac");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["loose_cpu_ms"] = loose.cpu / n;
    state.counters["pac_cpu_ms"] = packed.cpu / n;
    state.counters["loose_wall_ms"] = loose.wall / n;
    state.counters["pac_wall_ms"] = packed.wall / n;
    state.counters["loose_of_budget"] = loose.cpu / n / StartupBudgetMs;
    state.counters["pac_per_loose"] = packed.cpu / loose.cpu;
    state.counters["pac_of_budget"] = packed.cpu / loose.cpu / ArchiveStartupFactor;
    state.counters["loose_wall_of_goal"] = loose.wall / n / StartupWallGoalMs;
    state.counters["pac_wall_of_goal"] = packed.wall / n / StartupWallGoalMs;
}

// The session runs in a fresh process (this program again), so what the other
// benchmarks have touched is not counted, and in a fresh copy of the game, so
// it starts from no saved files, as a new player does.
void BM_PlaySessionPeakMemory(benchmark::State& state)
{
    double peakMb = 0, cpuMs = 0;
    bool ok = true;
    for (auto _ : state) {
        const std::string game = LinkGameCopy(TESSAROON_GAME_DIR);
        const pid_t child = game.empty() ? -1 : fork();
        if (child == 0) {
            execl("/proc/self/exe", "frame_bench", PlaySessionFlag, game.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        ok = child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
             WEXITSTATUS(status) == 0 && ok;
        RemoveGameCopy(game);
        peakMb = std::max(peakMb, static_cast<double>(usage.ru_maxrss) / 1024.0);
        cpuMs += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    }
    if (!ok) state.SkipWithError("the play session failed");
    state.counters["peak_MB"] = peakMb;
    state.counters["of_budget"] = peakMb / SessionMemoryBudgetMb;
    state.counters["session_cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
}

BENCHMARK(BM_TitleFrameDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleFrameLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrameDrawing)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BusyFrameLogicOnly)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_StartupLooseAndArchives)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();
BENCHMARK(BM_PlaySessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The session's child plays in the copy its parent made: --play-session DIR.
    if (argc == 3 && std::strcmp(argv[1], PlaySessionFlag) == 0) {
        std::error_code error;
        std::filesystem::current_path(argv[2], error);
        if (error) return 2;
        return PlayWholeSession();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    LooseGame = LinkGameCopy(TESSAROON_GAME_DIR);
    PackedGame = LinkGameCopy(TESSAROON_GAME_PAC_DIR);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
    RemoveGameCopy(LooseGame);
    RemoveGameCopy(PackedGame);
    return 0;
}
