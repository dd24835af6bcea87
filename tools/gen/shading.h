// Filling shapes from a ramp with light from the top-left, ordered dithering
// between neighbouring shades, gradients, and the 1-pixel dark outline that
// separates a sprite from any background.
#pragma once
#include "gen/canvas.h"
#include "gen/palette.h"
#include "gen/shapes.h"

namespace gen {

enum class ShadeStyle {
  Flat,        // one shade (`level`, or the middle of the ramp)
  Bevel,       // light top-left edges, dark bottom-right edges, a soft diagonal
  Sphere,      // a rounded body lit from the top-left
  Vertical,    // lightest at the top, darkest at the bottom (reversed with `reverse`)
  Horizontal,  // lightest at the left, darkest at the right (reversed with `reverse`)
  Glow,        // a soft light: one shade (`level`, or the middle) blended at `alpha` in the
               // centre, fading in dithered steps to nothing at the edge of the shape's bounds
};

struct Paint {
  Ramp ramp;
  ShadeStyle style = ShadeStyle::Bevel;
  int level = -1;        // Flat: the ramp index; -1 = middle
  bool dither = true;    // ordered dithering between shades instead of hard bands
  bool reverse = false;  // gradients: dark end first
  int alpha = 255;       // below 255 the fill is blended over what is there
};

// The 4x4 ordered-dither threshold of a pixel, 0..15.
int DitherThreshold(int x, int y);
// Light intensity 0..1 of pixel (x, y) of `shape` for a style.
double LightAt(const Shape& shape, const Rect& bounds, ShadeStyle style, int x, int y);
// Turns an intensity into a ramp index, dithered at (x, y) when asked.
int ShadeIndex(double intensity, int shades, bool dither, int x, int y);
void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint);
// Mixes colour b into the rectangle over colour a: `level` of 16 pixels take b.
void DitherRect(Canvas& canvas, const Rect& area, Rgba a, Rgba b, int level);
// Every transparent pixel that touches an opaque one (left, right, above, below)
// becomes a very dark shade of its neighbour, tinted towards `outline`.
void AddOutline(Canvas& canvas, Rgba outline);

}  // namespace gen
