// Tessaroon in a browser: the game the page loaded into /game, its saved files
// in the browser's storage, which the page mounted at /saves before starting
// us. The browser owns the loop: it calls a frame each time it paints, and the
// frame hands control back at its end. The music comes last: the page fetches
// it once the game has started, and says when it is there.
#include "app/game.h"
#include "app/game_location.h"
#include "busy_stage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The game's frame is 16 ms. A display painting faster than that (120 Hz,
// 144 Hz) skips paints so the game keeps its pace; one painting at 60 Hz runs
// a frame at every paint. A millisecond of slack absorbs the paints' jitter.
constexpr double FramePeriodMs = 16.0;
constexpr double SlackMs = 1.0;
double NextFrameMs = 0.0;

// Whether the page is still fetching the music (Module.musicArriving).
bool MusicArriving = false;

bool PageFetchesMusic() { return EM_ASM_INT({ return Module.musicArriving ? 1 : 0; }) != 0; }

void OneFrame()
{
    const double now = emscripten_get_now();
    if (now + SlackMs < NextFrameMs) return;
    NextFrameMs = std::max(NextFrameMs + FramePeriodMs, now);
    if (MusicArriving && !PageFetchesMusic()) {
        MusicArriving = false;
        SetMusicOnItsWay(false);
    }
    if (RunFrame()) return;
    emscripten_cancel_main_loop();
    EndGame();
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

// The bench page (index.html?bench): the busiest frame, as the desktop's
// benchmark holds it (headless, drawn by the software renderer), timed frame by
// frame here and handed to the page. A few frames per paint keep the page alive.
constexpr int BenchFrames = 600;
constexpr int BenchFramesPerPaint = 20;
std::vector<double> BenchTimes;
BusyCounts BenchCounts;

void OneBenchPaint()
{
    for (int i = 0; i < BenchFramesPerPaint && static_cast<int>(BenchTimes.size()) < BenchFrames; ++i) {
        const double before = emscripten_get_now();
        const bool running = RunBusyFrame(BenchCounts);
        BenchTimes.push_back(emscripten_get_now() - before);
        if (!running) break;
    }
    if (static_cast<int>(BenchTimes.size()) < BenchFrames) return;
    emscripten_cancel_main_loop();
    std::vector<double> sorted = BenchTimes;
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (double time : sorted) total += time;
    const double mean = total / static_cast<double>(sorted.size());
    const double median = sorted[sorted.size() / 2];
    const double slow = sorted[sorted.size() * 95 / 100];
    EM_ASM({ if (Module.onBenchDone) Module.onBenchDone({frames: $0, meanMs: $1, medianMs: $2, p95Ms: $3,
             enemiesPerFrame: $4, playingShare: $5}); },
           static_cast<int>(sorted.size()), mean, median, slow,
           static_cast<double>(BenchCounts.enemies) / static_cast<double>(BenchCounts.frames),
           static_cast<double>(BenchCounts.playingFrames) / static_cast<double>(BenchCounts.frames));
    EndGame();
}

int RunBench()
{
    if (!StartBusyStage(true)) {
        std::fprintf(stderr, "tessaroon: the bench could not reach the busy stage\n");
        return ExitBadData;
    }
    emscripten_set_main_loop(OneBenchPaint, 0, 0);
    return ExitOrderly;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    if (!UseGameLocation(GameLocation{"/game", "/saves"}, error)) {
        std::fprintf(stderr, "tessaroon: %s\n", error.c_str());
        return ExitBadData;
    }
    if (argc > 1 && std::string(argv[1]) == "--bench") return RunBench();
    // The browser's language stands for the locale (emscripten puts it in LANG).
    RunLanguage.followLocale = true;
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    MusicArriving = PageFetchesMusic();
    SetMusicOnItsWay(MusicArriving);
    const int started = StartGame(config);
    if (started != ExitOrderly) return started == ExitPlatformFailed ? ExitBadData : started;
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    // 0: at the browser's own painting rate; the frame's clock keeps the game's pace.
    emscripten_set_main_loop(OneFrame, 0, 0);
    return ExitOrderly;
}
