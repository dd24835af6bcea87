// The pan law and panned mixing.
#include "gen/stereo.h"

#include <algorithm>
#include <cmath>

namespace gen {

PanGains EqualPowerPan(double pan) {
  constexpr double QuarterTurn = 1.57079632679489661923;
  double angle = (std::clamp(pan, -1.0, 1.0) + 1) / 2 * QuarterTurn;  // 0 hard left .. a quarter turn hard right
  return PanGains{std::sqrt(2.0) * std::cos(angle), std::sqrt(2.0) * std::sin(angle)};
}

void AddPanned(const std::vector<float>& mono, PanGains gains, Channels& out) {
  const auto left = static_cast<float>(gains.left), right = static_cast<float>(gains.right);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    out.left[i] += mono[i] * left;
    out.right[i] += mono[i] * right;
  }
}

}  // namespace gen
