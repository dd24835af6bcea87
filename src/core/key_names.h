// Key names in story and dialogue text. The writers put "{attack}", "{jump}",
// "{special}", "{pause}", "{up}", "{down}", "{left}" and "{right}" where the
// player is told what to press; the game puts in the name of what is bound to
// that action right now, in the current language, so the text stays true after
// the player rebinds a button or picks up a game controller.
#pragma once

#include <string>

// `text` (Shift-JIS) with every known placeholder replaced by the name of the
// key bound to it, as the keyboard names it, or as the game controller does
// when `controller` is true. Attack, jump, special and pause follow the live
// button mapping; the directions are their fixed bits. Unknown placeholders
// stay as written; a text without any comes back byte for byte.
std::string FillKeyNamesFor(const std::string& text, bool controller);

// The same with the names of the device in the player's hands: the
// controller's while one is connected, the keyboard's otherwise.
std::string FillKeyNames(const std::string& text);
