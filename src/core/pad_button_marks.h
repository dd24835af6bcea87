// What a controller prints on each button, by family: the game reads a button
// by its place on the pad (SDL's names: "A" is the bottom face button, "B" the
// right one), and a PlayStation-style pad prints a cross there, a
// Nintendo-style pad a B (its faces are the Xbox-style ones turned about).
#pragma once

#include <string>

#include "core/language.h"
#include "platform/platform.h"

// The mark printed on the button named `place` (PadButtonName's names), in
// `language`: "A", "Cross" or "×", "B", "Minus" or "マイナス". A name the table does
// not hold comes back as it is.
std::u16string PadButtonMark(const std::string& place, ControllerFamily family, Language language);
