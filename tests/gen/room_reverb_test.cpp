// The room reverb: as loud as what goes in, whatever its time, and its tail
// falls by 60 dB in about that time.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "gen/room_reverb.h"

namespace gen {
namespace {

constexpr int Rate = 44100;

double Decibels(const std::vector<float>& s, double from, double seconds) {
  double e = 0;
  for (auto i = static_cast<std::size_t>(from * Rate); i < static_cast<std::size_t>((from + seconds) * Rate); ++i)
    e += double(s[i]) * s[i];
  return 10 * std::log10(e / (seconds * Rate));
}

TEST(Reverb, ComesOutAsLoudAsItGoesInAndDiesAwayInItsTime) {
  for (double seconds : {0.3, 1.2, 4.0}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    std::vector<float> steady(static_cast<std::size_t>(3 * Rate));
    for (float& s : steady) s = noise(random);
    Reverb room = MakeReverb(seconds, Rate);
    Channels wet = RunOverLoop(room, steady, ReverbTailSamples(seconds, Rate));
    EXPECT_NEAR(Decibels(wet.left, 0, 3), Decibels(steady, 0, 3), 1.0) << seconds;
    EXPECT_NEAR(Decibels(wet.right, 0, 3), Decibels(steady, 0, 3), 1.0) << seconds;
    EXPECT_NE(wet.left, wet.right) << seconds;  // the two sides differ: a wide room

    // A click: its tail has fallen by about 60 dB once `seconds` have passed
    // (high pitches a little sooner, as in a real room), and not long before.
    room = MakeReverb(seconds, Rate);
    std::vector<float> tail;
    for (int i = 0; i < static_cast<int>((seconds + 0.2) * Rate); ++i) tail.push_back(room.Step(i == 0 ? 1.0f : 0.0f).left);
    double early = Decibels(tail, 0.05, 0.05), late = Decibels(tail, seconds + 0.05, 0.05);
    EXPECT_GT(early - late, 55) << seconds;
    EXPECT_LT(early - Decibels(tail, seconds / 2 + 0.05, 0.05), 45) << seconds;
  }
}

}  // namespace
}  // namespace gen
