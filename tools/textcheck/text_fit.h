// Whether one text fits the message window once the game has laid it out.
#pragma once

#include <string>

// Empty when `text` (Shift-JIS, as written) fits in the current language:
// with its key names filled in for the keyboard and again for a game
// controller (the pad's names are longer), laid out as the game lays it out,
// it takes at most five lines and no line is wider than the window's text
// width with the current font. Otherwise what is wrong, in UTF-8.
std::string FitProblem(const std::string& text);

// Empty unless `text`, laid out the same way (key names filled in for the
// keyboard and again for a game controller), takes more than one line and
// its last line holds a single word: no space in English; in Japanese, which
// has no spaces, at most two characters besides spaces, punctuation and
// brackets (what a wrap leaves behind, "す。」"; a deliberate short line such
// as "　……たぶん。」" keeps a word of its own). Otherwise the lonely line, in
// UTF-8, with what it was laid out with.
std::string LonelyLastLine(const std::string& text);

// Shift-JIS text in UTF-8, for the messages.
std::string ReadableText(const std::string& shiftJis);
