// Run timing: frames shown as minutes, seconds and hundredths, what each kind
// of frame counts for, and the best times kept per stage and mode.
#include "core/run_timer.h"
#include "core/stage_bests.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RunTimer, FramesShowAsMinutesSecondsAndHundredths)
{
    const struct {
        int frames;
        const char* text;
    } cases[] = {
        {0, "00:00.00"},
        {1, "00:00.01"},        // 16 ms: the hundredths are cut, never rounded up
        {62, "00:00.99"},       // 992 ms
        {63, "00:01.00"},       // 1008 ms
        {3750, "01:00.00"},     // a minute is 3750 frames of 16 ms
        {3749, "00:59.98"},
        {375000, "100:00.00"},  // past 99 minutes the minutes grow
        {-5, "00:00.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FramesAsTime(c.frames), c.text) << c.frames;
}

// A whole run through two stages: the title card, play, a pause, the boss's
// fall and the results, then the next stage and the end of the run.
TEST(RunTimer, EachKindOfFrameCountsForItsTimes)
{
    using F = TimedFrame;
    RunTimes times;
    const auto run = [&](F frame, int count) {
        int stood = 0;
        for (int i = 0; i < count; ++i) stood += CountTimedFrame(times, frame) ? 1 : 0;
        return stood;
    };
    EXPECT_EQ(run(F::Elsewhere, 10), 0);    // a story scene
    EXPECT_EQ(run(F::StageBegins, 5), 0);   // the title card
    EXPECT_EQ(run(F::StagePlay, 100), 0);
    EXPECT_EQ(run(F::Paused, 50), 0);
    EXPECT_EQ(run(F::StagePlay, 20), 0);
    EXPECT_EQ(times.stageFrames, 120);
    EXPECT_EQ(times.runFrames, 135);
    EXPECT_EQ(run(F::StageOver, 30), 1);    // the time stands once, on the first frame
    EXPECT_EQ(times.stageFrames, 120);
    EXPECT_EQ(times.runFrames, 165);
    EXPECT_TRUE(times.stageOver);
    EXPECT_EQ(run(F::StageBegins, 1), 0);   // the next stage starts from zero
    EXPECT_EQ(times.stageFrames, 0);
    EXPECT_EQ(run(F::StagePlay, 7), 0);
    EXPECT_EQ(times.stageFrames, 7);
    EXPECT_EQ(times.runFrames, 173);
    EXPECT_EQ(run(F::OutsideRun, 1), 0);    // back on the title: everything starts again
    EXPECT_EQ(times.runFrames, 0);
    EXPECT_EQ(times.stageFrames, 0);
    EXPECT_FALSE(times.stageOver);
}

TEST(StageBests, OnlyABetterTimeIsKeptPerStageAndMode)
{
    StageBests bests;
    EXPECT_FALSE(BestTime(bests, BestMode::Arcade, 1));
    EXPECT_TRUE(KeepIfBest(bests, BestMode::Arcade, 1, 5000));
    EXPECT_FALSE(KeepIfBest(bests, BestMode::Arcade, 1, 5000));  // a tie is not a new best
    EXPECT_FALSE(KeepIfBest(bests, BestMode::Arcade, 1, 5001));
    EXPECT_TRUE(KeepIfBest(bests, BestMode::Arcade, 1, 4999));
    EXPECT_TRUE(KeepIfBest(bests, BestMode::Story, 1, 6000));    // the other mode is raced apart
    EXPECT_TRUE(KeepIfBest(bests, BestMode::Arcade, 2, 7000));
    EXPECT_FALSE(KeepIfBest(bests, BestMode::Arcade, 3, 0));     // no time, no best
    EXPECT_FALSE(KeepIfBest(bests, BestMode::Arcade, 0, 100));   // no such stage
    EXPECT_EQ(BestTime(bests, BestMode::Arcade, 1), 4999);
    EXPECT_EQ(BestTime(bests, BestMode::Story, 1), 6000);
    EXPECT_EQ(BestTime(bests, BestMode::Arcade, 2), 7000);
    EXPECT_FALSE(BestTime(bests, BestMode::Story, 2));

    std::string warning;
    const StageBests read = ParseStageBests(FormatStageBests(bests), warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(read.arcade, bests.arcade);
    EXPECT_EQ(read.story, bests.story);
}

TEST(StageBests, WhatIsNotAStageWithATimeIsLeftOutWithAWarning)
{
    const struct {
        const char* text;
        std::map<int, int> arcade;
        bool warns;
    } cases[] = {
        {"{}", {}, false},
        {R"({"arcade": {"1": 300, "4": 12}, "story": {}})", {{1, 300}, {4, 12}}, false},
        {R"({"arcade": {"1": 300, "2": 0, "3": -4, "x": 5, "100": 9, "5": 2.5, "6": "7"}})", {{1, 300}}, true},
        {R"({"arcade": {"1 ": 300, "02": 40}})", {{2, 40}}, true},
        {R"({"arcade": [300]})", {}, true},
        {R"({"arcade": {"1": 300})", {}, true},   // cut short
        {"[1, 2]", {}, true},
    };
    for (const auto& c : cases) {
        std::string warning;
        const StageBests read = ParseStageBests(c.text, warning);
        EXPECT_EQ(read.arcade, c.arcade) << c.text;
        EXPECT_EQ(!warning.empty(), c.warns) << c.text << ": " << warning;
    }
}
