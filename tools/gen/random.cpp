// xorshift32 with a scrambled seed: fast and identical on every machine.
#include "gen/random.h"

namespace gen {

Random MakeRandom(std::uint32_t seed) {
  Random r;
  r.state = seed * 2654435761u + 0x9e3779b9u;
  if (r.state == 0) r.state = 1;
  return r;
}

std::uint32_t NextRandom(Random& random) {
  std::uint32_t x = random.state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random.state = x;
  return x;
}

int RandomBelow(Random& random, int n) {
  if (n <= 0) return 0;
  return static_cast<int>(NextRandom(random) % static_cast<std::uint32_t>(n));
}

}  // namespace gen
