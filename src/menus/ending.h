// The ending screen after the last stage: the ending picture and the final
// score, until a press; then the high-score table.
#pragma once

#include <string>

// "graphic/title/Ending.bmp", loaded at start-up.
extern int EndingPicture;
// The screen's step, 0..5; 0 between visits.
extern int EndingStep;

void LoadEndingPicture();
// One frame of the ending; non-zero on the frame it finishes.
int RunEndingScreen();

// The final score as the screen shows it: ten digits with leading zeros.
std::string EndingScoreText();
