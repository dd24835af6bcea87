/*
 * Setting a fade only records its mode and pace; `DrawFadeOverlay` turns elapsed time into alpha
 * steps and ends the fade at step 255.
 */
#include "core/fade.h"

#include "core/clock.h"
#include "platform/platform.h"

#include <algorithm>

int FadeMode = FadeNone;
FadeState Fade;

void SetFade(int mode, int stepMs)
{
    FadeMode = mode;
    Fade.step = std::max(stepMs, 1);
}

// Whole division shortens the fade: 1000 ms gives a step of 3, so 765 ms in all.
void StartFade(int mode, int totalMs) { SetFade(mode, totalMs / 255); }

void ResetFade()
{
    // The loaded picture outlives the reset, as nothing here loads it again.
    const int picture = Fade.picture;
    Fade = FadeState{};
    Fade.picture = picture;
    FadeMode = FadeNone;
}

void DrawFadeOverlay()
{
    if (FadeMode != FadeNone) {
        const int step = std::max(Fade.step, 1);
        Fade.accumulator += ElapsedMs;
        // The remainder carries over: 16 ms at a step of 3 makes five steps and leaves 1 ms.
        while (Fade.accumulator >= step) {
            Fade.accumulator -= step;
            Fade.count += 1;
        }
        Fade.count = std::clamp(Fade.count, 0, 255);

        const int alpha = FadeMode == FadeToPicture ? Fade.count : 255 - Fade.count;
        SetBlend(BlendAlpha, alpha);
        DrawPicture(0, 0, Fade.picture, false);
        SetBlend(BlendNone, 0);

        if (Fade.count >= 255) {
            Fade.count = 0;
            Fade.lastCompleted = FadeMode;
            FadeMode = FadeNone;
        }
    }
    // Once the screen has gone over to the picture it stays covered until a fade
    // away from the picture has completed.
    if (Fade.lastCompleted == FadeToPicture) DrawPicture(0, 0, Fade.picture, false);
}
