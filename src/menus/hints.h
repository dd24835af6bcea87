// The hint lines under the menus, the ending and the pause: which key does
// what, named after what the player has bound (see core/key_names.h), in the
// current language.
#pragma once

#include <string>

enum class Hint {
    Title,           // the title menu
    ConfigBinding,   // the options screen on a row that takes the pressed button
    ConfigChoosing,  // the options screen on a row chosen with left and right
    ConfigConfirm,   // the options screen on save or cancel
    Ending,          // the ending, waiting for a press
    Pause,           // the pause menu
    SettingsMain,    // the settings screen's main page
    SettingsKeys,    // the settings screen's keyboard controls
    SettingsButtons, // the settings screen's controller controls
    HighScoreReplays,// the high-score table with replays kept
    SettingsMods,    // the settings screen's mods
    SettingsModMove, // the settings screen's mods, one picked up to move
};

// The hint's text, key names filled in, Shift-JIS.
std::string HintText(Hint hint);

// Draws the hint centred on `centreX` with its top at `y`, at the game's own
// font size whatever the screen's is.
void DrawHint(Hint hint, int centreX, int y);
