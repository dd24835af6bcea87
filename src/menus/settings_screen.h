// The settings screen: sound levels, the window and fullscreen, the language
// and the controls. Opened from the options screen and from the pause menu; it
// draws itself over everything and runs until the player leaves it.
#pragma once

// Starts the screen afresh: the cursor on the first row.
void OpenSettingsScreen();

// One frame of the screen. True on the frame the player leaves it; the caller
// then shows again what it showed before.
bool RunSettingsScreen();
