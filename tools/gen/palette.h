// Colours and ramps. A ramp is a short list of shades of one hue, darkest first;
// every shaded shape picks its pixels from a ramp, which keeps a stage's pictures
// on one consistent palette.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gen/canvas.h"

namespace gen {

using Ramp = std::vector<Rgba>;
using Palette = std::map<std::string, Ramp>;

// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<Rgba> ParseColour(const std::string& text);
Rgba MixColour(Rgba a, Rgba b, int amountOfB);  // amountOfB 0..256
// A ramp of `shades` colours around `base` (which sits in the middle): shadows
// lean towards cool violet and highlights towards warm yellow, the usual pixel-art
// hue shift that keeps dark shades from looking muddy.
Ramp MakeRamp(Rgba base, int shades);
// The colour `index` of a ramp, clamped to its ends; Transparent for an empty ramp.
Rgba RampShade(const Ramp& ramp, int index);
// Outline colour for a pixel next to `inside`: its hue, very dark, never pure
// black (pure black is the transparent colour of BMP pictures).
Rgba OutlineFor(Rgba inside, Rgba outline);
// Pure black is the "nothing here" colour of BMP sprites and masks, so a visible
// pixel that happens to be black is lifted just above it.
Rgba AvoidKeyBlack(Rgba colour);

}  // namespace gen
