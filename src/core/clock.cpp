/*
 * Each update moves the tick on, then derives the blink and tick flags from the new tick and the
 * current frame number. Measured and given frame times share one path, so both yield the same
 * flags.
 */
#include "core/clock.h"

#include "platform/platform.h"

#include <cstdint>

int ElapsedMs = 0;
int FrameCounter = 1;
int SystemValues[SystemValueCount] = {};

namespace {
int LastTick = 0;
}

void ResetClock()
{
    LastTick = MillisecondTick();
    ElapsedMs = 0;
    FrameCounter = 1;
}

void UpdateClock() { UpdateClockBy(MillisecondTick() - LastTick); }

int ClockTick() { return LastTick; }

void SetClockTick(int tick) { LastTick = tick; }

void UpdateClockBy(int elapsedMs)
{
    // Wrapping as the millisecond clock itself does, so a replayed run sees the same ticks.
    const int now = static_cast<int>((static_cast<uint32_t>(LastTick) + static_cast<uint32_t>(elapsedMs)) & 0x7fffffffu);
    ElapsedMs = elapsedMs;
    LastTick = now;

    SystemValues[SysBlink100Ms] = (now / 100) % 2;
    const int f = FrameCounter;
    SystemValues[SysBlinkFrame] = f % 2;
    SystemValues[SysTick20] = f % 20 == 0 ? 1 : 0;
    SystemValues[SysTick60] = f % 60 == 0 ? 1 : 0;
    // The flags above use the number before it advances: frame 600 sets both tick flags, then the
    // count returns to 1.
    FrameCounter = FrameCounter >= 600 ? 1 : FrameCounter + 1;
}
