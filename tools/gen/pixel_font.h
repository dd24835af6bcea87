// The game's own lettering for pictures: a 5x7 pixel alphabet (capitals, digits and
// a little punctuation) drawn at any whole-number scale. Lower case is drawn as
// capitals; characters without a glyph are drawn as a gap.
#pragma once
#include <memory>
#include <string>

#include "gen/canvas.h"

namespace gen {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

int TextWidth(const std::string& text, int scale, int spacing);
// White opaque pixels where the letters are, transparent elsewhere.
std::shared_ptr<const Canvas> TextStencil(const std::string& text, int scale, int spacing);

}  // namespace gen
