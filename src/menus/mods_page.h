// The settings screen's page of mods: every mod found in the mods folders, in
// the order they lie over the game, each on or off. Left and right turn the
// mod under the cursor on or off; confirming picks it up, up and down then move
// it, and confirming again puts it down. The choices go to Settings.mods; the
// game takes them up the next time the title menu shows.
#pragma once

#include <string>

// Starts the page afresh: the cursor on the first mod, nothing picked up.
void OpenModsPage();

// One frame of the page, drawn with rows from `rowsTop`, `rowPitch` apart.
// True on the frame the player goes back.
bool RunModsPage(int rowsTop, int rowPitch);

// The main page's value for the row: "2 of 3 on", or "None".
std::string ModsSummary();
