// The song's echo: a delay fed back into itself, each repeat a little duller
// than the one before; ping-pong sends the repeats alternately left and right.
#pragma once
#include <cstdint>
#include <vector>

#include "gen/loop_effect.h"

namespace gen {

struct Echo {
  std::vector<float> left, right;  // the two delay lines, the same length
  std::size_t at = 0;
  float feedback = 0;
  bool pingPong = false;
  float duller = 0, dullLeft = 0, dullRight = 0;  // the one-pole low-pass on what is fed back
  Frame Step(float x);
};

Echo MakeEcho(double delaySeconds, double feedback, bool pingPong, int sampleRate);
// Samples until the repeats fall below what 16 bits can hold.
std::int64_t EchoTailSamples(const Echo& echo);

}  // namespace gen
