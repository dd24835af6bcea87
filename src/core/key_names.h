// Key names in story and dialogue text. The writers put "{attack}", "{jump}",
// "{special}", "{pause}", "{up}", "{down}", "{left}" and "{right}" where the
// player is told what to press; the game puts in the name of what is bound to
// that action right now, in the current language, so the text stays true after
// the player rebinds a button or picks up a game controller.
#pragma once

#include <string>

#include "platform/platform.h"

// `text` (Shift-JIS) with every known placeholder replaced by the name of the
// key bound to it, as the keyboard names it, or as a game controller of
// `family` prints it when `controller` is true. Attack, jump, special and
// pause follow the live button mapping; the directions are their fixed bits.
// Unknown placeholders stay as written; a text without any comes back byte for byte.
std::string FillKeyNamesFor(const std::string& text, bool controller,
                            ControllerFamily family = ControllerFamily::Xbox);

// The same with the names of the device the player used last: the open
// controller's after a button or before any key, the keyboard's after a key.
std::string FillKeyNames(const std::string& text);
