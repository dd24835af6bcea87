// The configuration screen: attack, jump and special attack bound by pressing
// the wanted button, the difficulty chosen with left and right, then saved to
// Config.dat or cancelled back to what the file holds. Its last row opens the
// settings screen (sound, window, language, every control).
#pragma once

#include <string>

enum ConfigRow : int {
    ConfigAttackRow = 0,
    ConfigJumpRow = 1,
    ConfigSpecialRow = 2,
    ConfigDifficultyRow = 3,
    ConfigSaveRow = 4,
    ConfigCancelRow = 5,
    ConfigSettingsRow = 6,  // the settings screen; after the rows above, which keep their places
    ConfigRowCount = 7,
};

struct ConfigScreenState {
    int row = 0;             // the cursor, kept between visits
    int difficultyIndex = 1; // into easy, normal, hard; normal at first
    int cursorFrame = 0;     // the cursor's animation cell, 0..2
    bool inSettings = false; // the settings screen is open over it
};
extern ConfigScreenState ConfigScreen;

// One frame of the screen, from the title scene while PlayMode is 3.
void RunConfigScreen();

// A row's label and its value (the bound button's name, the difficulty), in
// the current language, Shift-JIS. Japanese pads its labels
// with full-width spaces so the values line up after them; English draws the
// value in a column of its own.
std::string ConfigRowLabel(int row);
std::string ConfigRowValue(int row);
// Label and value as one line (how the Japanese screen draws a row).
std::string ConfigRowText(int row);
