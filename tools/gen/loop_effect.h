// Running an effect over a looping song so that its tail rings on from the end
// into the start: the effect first hears the song's last stretch (as it would
// have on the previous time round), then the pass that is kept.
#pragma once
#include <cstdint>
#include <vector>

#include "gen/stereo.h"

namespace gen {

struct Frame {
  float left = 0, right = 0;
};

// `effect.Step(sample)` takes one input sample and returns one output frame.
// `warmup` samples before the start are heard first; a warm-up longer than the
// song goes round it more than once.
template <typename Effect>
Channels RunOverLoop(Effect& effect, const std::vector<float>& input, std::int64_t warmup) {
  const auto size = static_cast<std::int64_t>(input.size());
  Channels out{std::vector<float>(input.size(), 0.0f), std::vector<float>(input.size(), 0.0f)};
  if (size == 0) return out;
  std::int64_t at = ((size - warmup % size) % size);
  for (std::int64_t i = 0; i < warmup; ++i) {
    effect.Step(input[static_cast<std::size_t>(at)]);
    if (++at == size) at = 0;
  }
  for (std::size_t i = 0; i < input.size(); ++i) {
    Frame f = effect.Step(input[i]);
    out.left[i] = f.left;
    out.right[i] = f.right;
  }
  return out;
}

}  // namespace gen
