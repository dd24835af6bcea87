// Shading models and outlines. The light always comes from the top-left so every
// picture of the game agrees on where the sun is.
#include "gen/shading.h"

#include <algorithm>
#include <cmath>

namespace gen {

// Colours pixels by asking Covers which ones a shape holds, turning a light intensity into a ramp
// index and blending that colour onto the canvas. FillShape drives this: it clips the shape's
// bounds to the canvas and sends covered pixels through LightAt and ShadeIndex, while Glow
// branches off to FillGlow, which varies alpha instead of shade. Light is measured against the
// unclipped bounds, so a shape half off the canvas is shaded as if whole. The dither pattern
// depends on canvas position alone, so it lines up across separate fills. AddOutline reads
// finished pixels, so it has to run after the fills.
int DitherThreshold(int x, int y) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The mask gives 0..3 for negative coordinates too (-1 becomes 3), where % would give a negative
  // index.
  return bayer[y & 3][x & 3];
}

static double Unit(int value, int low, int high) {
  // Pixel centre mapped to -1..1 across [low, high).
  double span = std::max(1, high - low);
  // Sampling at the centre means the ends are not reached: across 0..4 the results are -0.75,
  // -0.25, 0.25 and 0.75.
  return (value + 0.5 - low) / span * 2.0 - 1.0;
}

static double BevelLight(const Shape& shape, int x, int y, double u, double v) {
  double light = 0.55 - 0.12 * (u + v);
  // An edge is wherever the neighbour is not covered, so the bevel follows any outline. A top-left
  // corner can pass 1 here; ShadeIndex clamps it.
  if (!Covers(shape, x - 1, y) || !Covers(shape, x, y - 1)) light += 0.35;
  if (!Covers(shape, x + 1, y) || !Covers(shape, x, y + 1)) light -= 0.3;
  return light;
}

static double SphereLight(double u, double v) {
  // Pixels outside the inscribed ellipse would put a negative number under the root; they get z =
  // 0 instead.
  double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
  const double lx = -0.55, ly = -0.6, lz = 0.58;  // unit vector towards the top-left light
  double lit = std::max(0.0, u * lx + v * ly + z * lz);
  return 0.12 + 0.88 * lit;
}

double LightAt(const Shape& shape, const Rect& bounds, ShadeStyle style, int x, int y) {
  double u = Unit(x, bounds.left, bounds.right);
  double v = Unit(y, bounds.top, bounds.bottom);
  switch (style) {
    case ShadeStyle::Flat:
      return 0.5;
    case ShadeStyle::Bevel:
      return BevelLight(shape, x, y, u, v);
    case ShadeStyle::Sphere:
      return SphereLight(u, v);
    case ShadeStyle::Vertical:
      return (1.0 - v) / 2.0;
    case ShadeStyle::Horizontal:
      return (1.0 - u) / 2.0;
    case ShadeStyle::Glow:
      return 0.5;  // a glow's strength is its alpha, not a shade: see FillGlow
  }
  return 0.5;
}

int ShadeIndex(double intensity, int shades, bool dither, int x, int y) {
  // Also catches an empty ramp, for which the clamp at the end would have its limits the wrong way
  // round.
  if (shades <= 1) return 0;
  double f = std::clamp(intensity, 0.0, 1.0) * (shades - 1);
  int base = static_cast<int>(std::floor(f));
  double fraction = f - base;
  if (dither) {
    // With 5 shades, intensity 0.6 gives f = 2.4: 6.4 beats thresholds 0 to 5, so 6 of every 16
    // pixels take shade 3 and the rest shade 2.
    if (fraction * 16.0 > DitherThreshold(x, y) + 0.5) ++base;
  } else if (fraction >= 0.5) {
    ++base;
  }
  return std::clamp(base, 0, shades - 1);
}

// How strongly a glow covers pixel (x, y): 0..4 quarters of its alpha, in dithered
// steps so a lamp's halo fades like the rest of the pixel art instead of a smooth airbrush.
static int GlowQuarters(const Rect& bounds, int x, int y, bool dither) {
  double u = Unit(x, bounds.left, bounds.right), v = Unit(y, bounds.top, bounds.bottom);
  double strength = 1.0 - std::sqrt(u * u + v * v);
  if (strength <= 0) return 0;
  // Five shades give the indices 0..4, used directly as quarters; strength 0.5 is exactly 2.
  return ShadeIndex(strength, 5, dither, x, y);
}

static void FillGlow(Canvas& canvas, const Shape& shape, const Paint& paint, const Rect& bounds, const Rect& clip) {
  int shades = static_cast<int>(paint.ramp.size());
  Rgba colour = RampShade(paint.ramp, paint.level >= 0 ? paint.level : (shades - 1) / 2);
  for (int y = clip.top; y < clip.bottom; ++y)
    for (int x = clip.left; x < clip.right; ++x) {
      if (!Covers(shape, x, y)) continue;
      int quarters = GlowQuarters(bounds, x, y, paint.dither);
      if (quarters == 0) continue;
      Rgba c = colour;
      // Clamping first keeps the product within a byte. Alpha 200 at 3 quarters of an opaque
      // colour gives 150.
      c.a = static_cast<std::uint8_t>(std::clamp(paint.alpha, 0, 255) * quarters / 4 * colour.a / 255);
      BlendPixel(canvas, x, y, c);
    }
}

void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint) {
  Rect bounds = Bounds(shape);
  Rect clip = RectIntersection(bounds, Rect{0, 0, canvas.width, canvas.height});
  if (paint.style == ShadeStyle::Glow) return FillGlow(canvas, shape, paint, bounds, clip);
  int shades = static_cast<int>(paint.ramp.size());
  for (int y = clip.top; y < clip.bottom; ++y)
    for (int x = clip.left; x < clip.right; ++x) {
      if (!Covers(shape, x, y)) continue;
      int index;
      if (paint.style == ShadeStyle::Flat) {
        // Flat never reaches ShadeIndex, so dither and reverse have no effect on it. The middle
        // rounds down: index 1 of 4 shades.
        index = paint.level >= 0 ? paint.level : (shades - 1) / 2;
      } else {
        double light = LightAt(shape, bounds, paint.style, x, y);
        if (paint.reverse) light = 1.0 - light;
        index = ShadeIndex(light, shades, paint.dither, x, y);
      }
      Rgba colour = RampShade(paint.ramp, index);
      colour.a = static_cast<std::uint8_t>(std::clamp(paint.alpha, 0, 255) * colour.a / 255);
      BlendPixel(canvas, x, y, colour);
    }
}

void DitherRect(Canvas& canvas, const Rect& area, Rgba a, Rgba b, int level) {
  // Level 4 gives b to thresholds 0..3, a quarter of the pixels; 0 or less is all a, 16 or more
  // all b.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      BlendPixel(canvas, x, y, DitherThreshold(x, y) < level ? b : a);
}

void AddOutline(Canvas& canvas, Rgba outline) {
  // Neighbours are read from this untouched copy, otherwise outline pixels just written could
  // count as neighbours and the outline would spread.
  Canvas source = canvas;
  static const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      if (GetPixel(source, x, y).a != 0) continue;
      for (const auto& o : offsets) {
        Rgba next = GetPixel(source, x + o[0], y + o[1]);
        // Only a fully opaque neighbour earns an outline, and the first found in the order left,
        // right, above, below decides its colour.
        if (next.a == 255) {
          SetPixel(canvas, x, y, OutlineFor(next, outline));
          break;
        }
      }
    }
}

}  // namespace gen
