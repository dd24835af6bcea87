// Repeats of the echo send; without ping-pong both sides repeat alike.
#include "gen/echo.h"

#include <algorithm>
#include <cmath>

namespace gen {

Frame Echo::Step(float x) {
  float outLeft = left[at], outRight = right[at];
  dullLeft += duller * (outLeft - dullLeft);
  dullRight += duller * (outRight - dullRight);
  if (pingPong) {
    // Heard first on the left, the repeat crosses to the right, then back.
    left[at] = x + dullRight * feedback;
    right[at] = dullLeft * feedback;
  } else {
    left[at] = right[at] = x + dullLeft * feedback;
  }
  if (++at == left.size()) at = 0;
  return Frame{outLeft, outRight};
}

Echo MakeEcho(double delaySeconds, double feedback, bool pingPong, int sampleRate) {
  constexpr double Pi = 3.14159265358979323846;
  constexpr double DullHz = 5000;
  auto length = static_cast<std::size_t>(std::max(1L, std::lround(delaySeconds * sampleRate)));
  Echo e;
  e.left.assign(length, 0.0f);
  e.right.assign(length, 0.0f);
  e.feedback = static_cast<float>(feedback);
  e.pingPong = pingPong;
  e.duller = static_cast<float>(1 - std::exp(-2 * Pi * DullHz / sampleRate));
  return e;
}

std::int64_t EchoTailSamples(const Echo& echo) {
  // The repeats fall by `feedback` each time round; 96 dB is where 16 bits end.
  double repeats = echo.feedback > 0 ? std::ceil(std::log(1.6e-5) / std::log(double(echo.feedback))) : 0;
  return static_cast<std::int64_t>((repeats + 2) * static_cast<double>(echo.left.size()));
}

}  // namespace gen
