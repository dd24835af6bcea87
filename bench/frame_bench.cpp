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
//   - the peak resident memory of a whole play session: at most 100 MB;
//   - the peak resident memory of the headless runner replaying the recorded
//     clear of the last stage (tests/game/clear_stage6.txt, from the stage
//     select to the high-score table): at most 80 MB.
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
#include <fstream>
#include <regex>
#include <string>
#include <vector>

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
constexpr double SessionMemoryBudgetMb = 100.0;
constexpr double ClearRunMemoryBudgetMb = 80.0;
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

// A program run to its end in a fresh process: whether it exited with 0, its
// peak resident memory and its CPU time.
struct ChildRun {
    bool ok = false;
    double peakMb = 0;
    double cpuMs = 0;
};

ChildRun RunChild(const std::vector<std::string>& args)
{
    ChildRun run;
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    run.ok = child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    return run;
}

// Runs what `command` gives for a fresh copy of the game once an iteration,
// and reports the largest peak against the budget.
template <class Command>
void MeasureChildPeaks(benchmark::State& state, Command command, double budgetMb, const char* failure,
                       const char* cpuCounter)
{
    double peakMb = 0, cpuMs = 0;
    bool ok = true;
    for (auto _ : state) {
        const std::string game = LinkGameCopy(TESSAROON_GAME_DIR);
        const ChildRun run = game.empty() ? ChildRun{} : RunChild(command(game));
        ok = ok && run.ok;
        RemoveGameCopy(game);
        peakMb = std::max(peakMb, run.peakMb);
        cpuMs += run.cpuMs;
    }
    if (!ok) state.SkipWithError(failure);
    state.counters["peak_MB"] = peakMb;
    state.counters["of_budget"] = peakMb / budgetMb;
    state.counters[cpuCounter] = cpuMs / static_cast<double>(state.iterations());
}

// The session runs in a fresh process (this program again), so what the other
// benchmarks have touched is not counted, and in a fresh copy of the game, so
// it starts from no saved files, as a new player does.
void BM_PlaySessionPeakMemory(benchmark::State& state)
{
    const auto command = [](const std::string& game) {
        return std::vector<std::string>{"/proc/self/exe", PlaySessionFlag, game};
    };
    MeasureChildPeaks(state, command, SessionMemoryBudgetMb, "the play session failed", "session_cpu_ms");
}

// The number after `words` in the recording's header (0 when it names none).
long HeaderNumber(const std::string& script, const std::string& words)
{
    std::ifstream in(script);
    std::string line;
    const std::regex number(words + " ([0-9]+)");
    std::smatch match;
    while (std::getline(in, line) && !line.empty() && line[0] == '#')
        if (std::regex_search(line, match, number)) return std::stol(match[1]);
    return 0;
}

// The proof's own run: the runner in a copy of the game whose saved progress
// offers every stage, replaying the recording as the proof does.
void BM_ClearLastStagePeakMemory(benchmark::State& state)
{
    const std::string script = std::string(TESSAROON_SOURCE_DIR) + "/tests/game/clear_stage6.txt";
    const std::string frames = std::to_string(HeaderNumber(script, "--frames"));
    const std::string shot = std::to_string(HeaderNumber(script, "boss down") - 20) + ":";
    const auto command = [&](const std::string& game) {
        std::ofstream(game + "/SaveData.dat", std::ios::binary).write("\6\0\0\0", 4);
        return std::vector<std::string>{TESSAROON_HEADLESS, "--game", game, "--frames", frames,
                                        "--input", script, "--state", game + "/state.json",
                                        "--shot", shot + game + "/boss.png"};
    };
    MeasureChildPeaks(state, command, ClearRunMemoryBudgetMb, "the replay of the last stage's clear failed",
                      "run_cpu_ms");
}

BENCHMARK(BM_TitleFrameDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleFrameLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrameDrawing)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BusyFrameLogicOnly)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_StartupLooseAndArchives)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();
BENCHMARK(BM_PlaySessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClearLastStagePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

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
