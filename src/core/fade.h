// The full-screen fade to and from the fade picture.
#pragma once

enum FadeModeId : int { FadeNone = 0, FadeToPicture = 1, FadeFromPicture = 2 };

struct FadeState {
    int picture = -1;       // "graphic/system/Fade.bmp"
    int step = 1;           // milliseconds per alpha step, at least 1
    int accumulator = 0;    // milliseconds not yet turned into steps
    int count = 0;          // steps done in the current fade, 0..255
    int lastCompleted = 0;  // FadeMode of the last fade that completed
};

// 0 none, 1 towards the picture, 2 away from it. A fade runs while it is not 0.
extern int FadeMode;
extern FadeState Fade;

// FadeMode = mode; step = totalMs / 255, at least 1.
void StartFade(int mode, int totalMs);
// Sets the mode and the step directly, as many screens do.
void SetFade(int mode, int stepMs);
// Every frame after the scene work while not paused: advances and draws the fade.
void DrawFadeOverlay();
// Back to no fade at all (start-up, tests).
void ResetFade();
