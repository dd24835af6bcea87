// Whether one text fits the message window once the game has laid it out.
#pragma once

#include <string>

// Empty when `text` (Shift-JIS, as written) fits in the current language:
// with its key names filled in for the keyboard and again for a game
// controller (the pad's names are longer), laid out as the game lays it out,
// it takes at most five lines and no line is wider than the window's text
// width with the current font. Otherwise what is wrong, in UTF-8.
std::string FitProblem(const std::string& text);

// Shift-JIS text in UTF-8, for the messages.
std::string ReadableText(const std::string& shiftJis);
