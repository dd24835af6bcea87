// The virtual clock, sleeping, seeded random numbers and scripted input.
#include "platform/platform_fixture.h"

#include <set>

namespace {

using ClockTest = HeadlessPlatform;

TEST_F(ClockTest, VirtualClockMovesOnlyBySleepsAndFrames)
{
    EXPECT_EQ(MillisecondTick(), 0);
    SleepMs(5);
    EXPECT_EQ(MillisecondTick(), 5);
    SleepMs(0);
    SleepMs(-30);
    EXPECT_EQ(MillisecondTick(), 5);
    // A frame lasts at least the frame step (16 ms) from the previous pump.
    EXPECT_TRUE(PumpMessages());
    // The 5 ms already slept count towards the frame, so the clock goes to 0 + 16 and not to 5 +
    // 16.
    EXPECT_EQ(MillisecondTick(), 16);
    SleepMs(20);
    EXPECT_TRUE(PumpMessages());
    // The last pump was at 16 and its frame would end at 32, which the sleep has already passed.
    // The next pump follows without a sleep, so it adds a whole step: 36 + 16 = 52.
    EXPECT_EQ(MillisecondTick(), 36) << "a frame that slept long enough is not stretched";
    EXPECT_TRUE(PumpMessages());
    EXPECT_EQ(MillisecondTick(), 52);
}

TEST_F(ClockTest, FrameStepComesFromTheConfiguration)
{
    PlatformShutdown();
    config.headlessFrameMs = 33;
    ASSERT_TRUE(PlatformStart(config));
    PumpMessages();
    PumpMessages();
    EXPECT_EQ(MillisecondTick(), 66);
}

// Restarts the platform so that the numbers begin at the seed's first one, and leaves it running
// for the caller's own draws. The start is checked with EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::vector<int> Draws(uint32_t seed, int n, int count)
{
    PlatformShutdown();
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.randomSeed = seed;
    EXPECT_TRUE(PlatformStart(config));
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomUpTo(n));
    return values;
}

TEST_F(ClockTest, SeededRandomRepeatsAndStaysInRange)
{
    EXPECT_EQ(Draws(7, 1000, 50), Draws(7, 1000, 50));
    EXPECT_NE(Draws(7, 1000, 50), Draws(8, 1000, 50));
    const std::vector<int> small = Draws(3, 3, 400);
    // The upper bound is itself drawn: a bound of 3 gives four values.
    EXPECT_EQ(std::set<int>(small.begin(), small.end()), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(RandomUpTo(0), 0);
    EXPECT_EQ(RandomUpTo(-5), 0);
    // With an inclusive bound, the largest int has one more outcome than an int can count.
    const int top = RandomUpTo(0x7fffffff);
    EXPECT_GE(top, 0);
}

TEST_F(ClockTest, ScriptedInputIsWhatTheReadsReturn)
{
    EXPECT_EQ(ReadButtonMask(), 0);
    EXPECT_FALSE(EscapeDown());
    SetScriptedInput(0x11 | 0x2000, false);
    EXPECT_EQ(ReadButtonMask(), 0x2011);
    EXPECT_EQ(ReadButtonMask(), 0x2011) << "the mask holds until the script changes it";
    SetScriptedInput(0, true);
    EXPECT_EQ(ReadButtonMask(), 0);
    EXPECT_TRUE(EscapeDown());
}

} // namespace
