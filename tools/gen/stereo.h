// Two channels of samples, and where between the speakers a mono part sits.
#pragma once
#include <vector>

namespace gen {

// Left and right, the same length; `right` is empty for a mono sound.
struct Channels {
  std::vector<float> left, right;
};

struct PanGains {
  double left = 1, right = 1;
};

// Equal power: left² + right² is 2 wherever the part sits, so a part sounds as
// loud hard left as in the middle, where both sides play it at full level.
PanGains EqualPowerPan(double pan);

// Adds `mono`, scaled by `gains`, into both channels of `out` (same length).
void AddPanned(const std::vector<float>& mono, PanGains gains, Channels& out);

}  // namespace gen
