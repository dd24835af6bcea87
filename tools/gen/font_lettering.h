// Japanese lettering for pictures. The 5x7 pixel alphabet has no kana or kanji, so
// Japanese words are drawn from the game's Japanese font, without smoothing, at a
// small pixel size and then enlarged by a whole factor: chunky pixels like the
// alphabet's, at a size where kanji still read.
#pragma once
#include <memory>
#include <string>

#include "gen/canvas.h"

namespace gen {

struct FontSize {
  int pixels = 12;  // the font's size when drawn
  int enlarge = 1;  // each drawn pixel becomes enlarge x enlarge
};

// The size that stands in for the pixel alphabet at `scale` (letters 7 * scale
// high): the smallest whole enlargement that keeps the font at 17 pixels or less,
// and the font size that then makes a line as tall as the alphabet's (12 pixels
// at the least, so small words come out a little taller).
FontSize FontSizeFor(int scale);

struct FontText {
  std::shared_ptr<const Canvas> stencil;  // white opaque where the letters are
  int lineTop = 0;     // the row of the stencil where the font's em box starts
  int lineHeight = 0;  // the em box's height in stencil pixels
};

// Draws UTF-8 `text` in one line. Throws std::runtime_error when the font cannot be
// found or read, the text is not UTF-8, or the font has no letter for a character.
FontText FontStencil(const std::string& text, FontSize size);

}  // namespace gen
