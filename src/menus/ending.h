// The ending screen shown after the last stage.
#pragma once

// "graphic/title/Ending.bmp", loaded at start-up.
extern int EndingPicture;
void LoadEndingPicture();
// One frame of the ending; non-zero on the frame it finishes.
int RunEndingScreen();
