// The reverb's delays are prime-ish lengths that share no common beat, so the
// echoes smear into a tail instead of ringing at one pitch.
#include "gen/room_reverb.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gen {

namespace {

// At 44.1 kHz; scaled for other rates.
constexpr int CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int DiffuserLengths[] = {556, 441, 341, 225};
constexpr int RightSpread = 23;
constexpr float Damping = 0.25f;  // high notes die away sooner than low ones, as in a real room
constexpr float Diffusion = 0.5f;

DelayLine Line(int length, int sampleRate) {
  auto samples = static_cast<std::size_t>(std::max(1L, std::lround(length * sampleRate / 44100.0)));
  return DelayLine{std::vector<float>(samples, 0.0f), 0};
}

RoomSide MakeSide(double seconds, int sampleRate, int spread) {
  RoomSide side;
  for (int length : CombLengths) {
    DampedFeedback comb{Line(length + spread, sampleRate), 0, 0};
    // Each time round the delay the sound falls by its share of 60 dB.
    comb.feedback = static_cast<float>(std::pow(10.0, -3.0 * comb.line.samples.size() / (seconds * sampleRate)));
    side.combs.push_back(std::move(comb));
  }
  for (int length : DiffuserLengths) side.diffusers.push_back(Line(length + spread, sampleRate));
  return side;
}

float StepSide(RoomSide& side, float x) {
  float sum = 0;
  for (DampedFeedback& c : side.combs) {
    float& slot = c.line.samples[c.line.at];
    float out = slot;
    c.damped = out * (1 - Damping) + c.damped * Damping;
    slot = x + c.damped * c.feedback;
    if (++c.line.at == c.line.samples.size()) c.line.at = 0;
    sum += out;
  }
  for (DelayLine& d : side.diffusers) {
    float& slot = d.samples[d.at];
    float out = slot - sum;
    slot = sum + slot * Diffusion;
    if (++d.at == d.samples.size()) d.at = 0;
    sum = out;
  }
  return sum;
}

}  // namespace

Frame Reverb::Step(float x) {
  float in = x * inputGain;
  return Frame{StepSide(left, in), StepSide(right, in)};
}

Reverb MakeReverb(double seconds, int sampleRate) {
  Reverb r{MakeSide(seconds, sampleRate, 0), MakeSide(seconds, sampleRate, RightSpread), 0};
  // A steady noise through one delay with feedback g comes out 1 / sqrt(1 - g²)
  // as loud; the eight add up as unrelated sounds, and the diffusers pass power
  // through. The input is scaled so that the sum comes out about as loud as it went in.
  double power = 0;
  for (const DampedFeedback& c : r.left.combs) power += 1.0 / (1.0 - double(c.feedback) * c.feedback);
  r.inputGain = static_cast<float>(1.0 / std::sqrt(power));
  return r;
}

std::int64_t ReverbTailSamples(double seconds, int sampleRate) {
  // 60 dB per `seconds`; 16 bits hold about 96 dB, so twice that is below
  // them, and the sound takes the longest way through the delays once more.
  int longest = CombLengths[std::size(CombLengths) - 1] + RightSpread;
  for (int length : DiffuserLengths) longest += length + RightSpread;
  return static_cast<std::int64_t>(std::ceil(2 * seconds * sampleRate + longest * sampleRate / 44100.0));
}

}  // namespace gen
