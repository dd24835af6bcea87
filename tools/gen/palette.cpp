// Colour parsing, mixing and the hue-shifted ramps.
#include "gen/palette.h"

#include <algorithm>
#include <cstdlib>

namespace gen {

static int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Rgba> ParseColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  int values[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; i < text.size(); i += 2) {
    int high = HexValue(text[i]);
    int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Digit pairs start at 1, 3, 5 and 7 and land in slots 0 to 3; with six digits the alpha slot
    // keeps its 255.
    values[(i - 1) / 2] = high * 16 + low;
  }
  return Rgba{static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
              static_cast<std::uint8_t>(values[2]), static_cast<std::uint8_t>(values[3])};
}

// t runs from 0 to 256, so 256 gives exactly b; halfway from 0 to 255 is 255 * 128 / 256 = 127.
static std::uint8_t Lerp(int a, int b, int t) { return static_cast<std::uint8_t>(a + (b - a) * t / 256); }

Rgba MixColour(Rgba a, Rgba b, int amountOfB) {
  int t = std::clamp(amountOfB, 0, 256);
  return Rgba{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Ramp MakeRamp(Rgba base, int shades) {
  const Rgba shadow{28, 20, 56, 255};
  const Rgba light{255, 250, 214, 255};
  Ramp ramp;
  int count = std::max(1, shades);
  // An even count has no true middle, so the base sits lower: of 4 shades it is number 1, with one
  // darker and two lighter.
  int middle = (count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    Rgba c = base;
    // Never reaches the full shadow colour. With 5 shades the mix is 106 and 53 of 256 on the dark
    // side, then 50 and 100 towards the light.
    if (i < middle) c = MixColour(base, shadow, (middle - i) * 160 / (middle + 1));
    if (i > middle) c = MixColour(base, light, (i - middle) * 150 / (count - middle));
    c.a = 255;
    ramp.push_back(AvoidKeyBlack(c));
  }
  return ramp;
}

Rgba RampShade(const Ramp& ramp, int index) {
  if (ramp.empty()) return Transparent;
  return ramp[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(ramp.size()) - 1))];
}

Rgba OutlineFor(Rgba inside, Rgba outline) {
  Rgba c = MixColour(inside, outline, 200);
  c.a = 255;
  return AvoidKeyBlack(c);
}

Rgba AvoidKeyBlack(Rgba colour) {
  // Fully transparent black is left alone, since it is meant to stay empty.
  if (colour.r == 0 && colour.g == 0 && colour.b == 0 && colour.a != 0) colour.b = 8, colour.r = 4, colour.g = 4;
  return colour;
}

}  // namespace gen
