// The title screen and its menu.
#pragma once

void LoadTitleGraphics();
// One frame of the title menu: -1 while nothing is chosen, else the chosen item 0..4.
int RunTitleMenu();
