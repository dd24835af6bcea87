// The millisecond clock, sleeping and the random-number generator.
//
// Window: the real clock and a generator seeded from it. Headless: a virtual
// clock that only moves when the game sleeps or a frame ends, and a generator
// seeded by the run, so a headless run repeats bit for bit.
#include "platform/platform_state.h"

#include <ctime>

namespace {

struct ClockState {
    bool virtualTime = false;
    Uint64 startTicks = 0;
    int virtualMs = 0;
    int lastFrameMs = 0;
};

ClockState Clock;

// A small permuted congruential generator (PCG32) of our own: the same seed
// gives the same numbers on every machine and every library version.
struct RandomState {
    uint64_t state = 0;
    uint64_t increment = 1;
};

RandomState Random;

uint32_t NextRandom()
{
    const uint64_t old = Random.state;
    Random.state = old * 6364136223846793005ULL + Random.increment;
    const auto mixed = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (mixed >> rotation) | (mixed << ((32u - rotation) & 31u));
}

void SeedRandom(uint64_t seed)
{
    Random.state = 0;
    Random.increment = (seed << 1u) | 1u;
    NextRandom();
    Random.state += seed;
    NextRandom();
}

// Keeps the virtual clock non-negative however long a run lasts.
int AddMs(int now, int ms)
{
    return static_cast<int>((static_cast<uint32_t>(now) + static_cast<uint32_t>(ms)) & 0x7fffffffu);
}

} // namespace

void StartClock(PlatformBackend backend, uint32_t seed)
{
    Clock = ClockState{};
    Clock.virtualTime = backend == PlatformBackend::Headless;
    Clock.startTicks = SDL_GetTicks64();
    if (Clock.virtualTime)
        SeedRandom(seed);
    else
        SeedRandom(SDL_GetPerformanceCounter() ^ static_cast<uint64_t>(std::time(nullptr)));
}

// Called once per frame by the headless message pump: a frame lasts at least
// the configured step, however little the game slept in it.
void AdvanceVirtualFrame()
{
    const int step = Platform.config.headlessFrameMs;
    if (Clock.virtualMs - Clock.lastFrameMs < step) Clock.virtualMs = AddMs(Clock.lastFrameMs, step);
    Clock.lastFrameMs = Clock.virtualMs;
}

int MillisecondTick()
{
    if (!Platform.started) return 0;
    if (Clock.virtualTime) return Clock.virtualMs;
    return static_cast<int>((SDL_GetTicks64() - Clock.startTicks) & 0x7fffffffu);
}

void SleepMs(int ms)
{
    if (!Platform.started || ms <= 0) return;
    if (Clock.virtualTime) {
        Clock.virtualMs = AddMs(Clock.virtualMs, ms);
        return;
    }
#ifndef __EMSCRIPTEN__
    // The browser paces the frames itself: waiting here would only block its page.
    SDL_Delay(static_cast<Uint32>(ms));
#endif
}

RandomPosition CurrentRandomPosition() { return {Random.state, Random.increment}; }

void SetRandomPosition(const RandomPosition& position)
{
    Random.state = position.state;
    Random.increment = position.increment | 1u;  // the generator needs an odd increment
}

int RandomUpTo(int n)
{
    if (n <= 0) return 0;
    // Rejection keeps every value of 0..n equally likely.
    const uint32_t range = static_cast<uint32_t>(n) + 1u;
    const uint32_t threshold = (0u - range) % range;
    uint32_t value = NextRandom();
    while (value < threshold) value = NextRandom();
    return static_cast<int>(value % range);
}
