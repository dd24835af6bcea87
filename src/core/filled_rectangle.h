// A filled rectangle, for panels drawn over the game (the pause menu, the
// story scenes' history and skip bar). It honours the current blend mode.
#pragma once

void FillRectangle(int x, int y, int width, int height, unsigned colour);
