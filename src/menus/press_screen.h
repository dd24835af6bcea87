// The six steps shared by the screens that wait for a press between two fades
// (the high-score table and the ending): fade in, wait for the fade, wait for
// a press, fade out, wait for the fade, finish.
#pragma once

enum PressScreenStep : int {
    PressFadeIn = 0,
    PressWaitFadeIn = 1,
    PressWaitButton = 2,
    PressFadeOut = 3,
    PressWaitFadeOut = 4,
    PressFinish = 5,
};

// The work of `step` on this frame: the big font and the fade in at step 0,
// the fade out at step 3, the usual font again at step 5. True at step 5, the
// frame on which the screen is done.
bool DoPressScreenStep(int step);

// The step for the next frame (back to 0 after step 5, ready for the next visit).
int NextPressScreenStep(int step);
