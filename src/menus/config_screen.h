// The configuration screen: attack, jump and special attack bound by pressing
// the wanted button, the difficulty chosen with left and right, then saved to
// Config.dat or cancelled back to what the file holds.
#pragma once

#include <string>

enum ConfigRow : int {
    ConfigAttackRow = 0,
    ConfigJumpRow = 1,
    ConfigSpecialRow = 2,
    ConfigDifficultyRow = 3,
    ConfigSaveRow = 4,
    ConfigCancelRow = 5,
    ConfigRowCount = 6,
};

struct ConfigScreenState {
    int row = 0;             // the cursor, kept between visits
    int difficultyIndex = 1; // into easy, normal, hard; normal at first
    int cursorFrame = 0;     // the cursor's animation cell, 0..2
};
extern ConfigScreenState ConfigScreen;

// One frame of the screen, from the title scene while PlayMode is 3.
void RunConfigScreen();

// The text of a row as the screen shows it (Shift-JIS): the label, and for
// rows 0 to 3 the bound button's name or the difficulty after it.
std::string ConfigRowText(int row);
