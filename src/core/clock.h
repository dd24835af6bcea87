// The per-frame clock: elapsed milliseconds, the frame counter and the shared system values.
#pragma once

// Milliseconds between the start of the previous frame and this one.
extern int ElapsedMs;
// Runs 1, 2, ..., 600, 1, ... advancing once per frame.
extern int FrameCounter;

enum SystemValueIndex : int {
    SysStashedCurrent = 0,  // current button mask saved by StashInput
    SysStashedHeld = 1,     // held button mask saved by StashInput
    SysFontSize = 2,        // the game's default font size (16)
    SysBlink100Ms = 4,      // (milliseconds now / 100) mod 2
    SysBlinkFrame = 6,      // FrameCounter mod 2
    SysTick20 = 12,         // 1 on frames where FrameCounter is a multiple of 20
    SysTick60 = 13,         // 1 on frames where FrameCounter is a multiple of 60
    SystemValueCount = 14,
};
extern int SystemValues[SystemValueCount];

// Starts measuring from now: the next update's ElapsedMs counts from this moment.
void ResetClock();
// First thing every frame: ElapsedMs, the blink and tick flags, FrameCounter.
void UpdateClock();
// The same with the frame's time given rather than measured (replays play a
// recorded run's frame times back).
void UpdateClockBy(int elapsedMs);
// The millisecond clock as the last update saw it: where a recorded run's clock began.
int ClockTick();
void SetClockTick(int tick);
