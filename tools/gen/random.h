// A small seeded generator for scenery (stars, ridges, speckles). Recipes carry
// their seeds, so the same recipe always gives the same picture.
#pragma once
#include <cstdint>

namespace gen {

struct Random {
  std::uint32_t state = 1;
};

Random MakeRandom(std::uint32_t seed);
std::uint32_t NextRandom(Random& random);
// A whole number from 0 to n - 1 (0 when n <= 0).
int RandomBelow(Random& random, int n);

}  // namespace gen
