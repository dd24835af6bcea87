// The song's room: a stereo reverb fed from one send. Eight damped feedback
// delays in parallel and four diffusers in a row, for each side, the right
// side's delays a little longer so the two sides differ and the room is wide.
#pragma once
#include <cstdint>
#include <vector>

#include "gen/loop_effect.h"

namespace gen {

struct DelayLine {
  std::vector<float> samples;
  std::size_t at = 0;
};

struct DampedFeedback {
  DelayLine line;
  float feedback = 0, damped = 0;
};

struct RoomSide {
  std::vector<DampedFeedback> combs;
  std::vector<DelayLine> diffusers;
};

struct Reverb {
  RoomSide left, right;
  float inputGain = 0;
  Frame Step(float x);
};

// `seconds`: the time the tail takes to fall by 60 dB. The wet sound of a
// steady input is about as loud as the input, whatever the time.
Reverb MakeReverb(double seconds, int sampleRate);
// Samples the tail needs before it is below what 16 bits can hold.
std::int64_t ReverbTailSamples(double seconds, int sampleRate);

}  // namespace gen
