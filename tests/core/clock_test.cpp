/*
 * Drives the frame clock on the headless platform: a test sleeps, calls UpdateClock and reads the
 * globals it leaves behind. The platform must be started before ResetClock, and each test begins
 * from that reset. The exact expectations need SleepMs to move the measured time by just the
 * amount asked for.
 */
#include "core/clock.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformConfig config;
        config.backend = PlatformBackend::Headless;
        ASSERT_TRUE(PlatformStart(config));
        ResetClock();
    }
    void TearDown() override { PlatformShutdown(); }
};

TEST_F(ClockTest, ElapsedIsTheTimeBetweenUpdates)
{
    SleepMs(40);
    UpdateClock();
    EXPECT_EQ(ElapsedMs, 40);
    SleepMs(16);
    UpdateClock();
    EXPECT_EQ(ElapsedMs, 16);
}

TEST_F(ClockTest, FrameCounterWrapsAfter600AndTicksOnMultiples)
{
    int ticks20 = 0;
    int ticks60 = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        // Read before the update, the counter runs from 1 to 600; the 600th update takes it back
        // to 1.
        ASSERT_EQ(FrameCounter, frame);
        UpdateClock();
        EXPECT_EQ(SystemValues[SysBlinkFrame], frame % 2);
        ticks20 += SystemValues[SysTick20];
        ticks60 += SystemValues[SysTick60];
        if (frame == 600) {
            EXPECT_EQ(SystemValues[SysTick20], 1);
            EXPECT_EQ(SystemValues[SysTick60], 1);
        }
    }
    // 600 / 20 is 30 ticks and 600 / 60 is 10.
    EXPECT_EQ(ticks20, 30);
    EXPECT_EQ(ticks60, 10);
    EXPECT_EQ(FrameCounter, 1);
}

TEST_F(ClockTest, BlinkFlagChangesEvery100Ms)
{
    const int start = MillisecondTick();
    // A start of 250 sleeps 50 and lands on 300.
    SleepMs(100 - start % 100);  // on a boundary: an even hundred
    UpdateClock();
    const int phase = SystemValues[SysBlink100Ms];
    SleepMs(99);
    UpdateClock();
    EXPECT_EQ(SystemValues[SysBlink100Ms], phase);
    SleepMs(1);
    UpdateClock();
    EXPECT_NE(SystemValues[SysBlink100Ms], phase);
}

} // namespace
