/*
 * Moves a faded-in, held and faded-out screen one step per call, keeping its place in the caller's
 * sequence.
 */
#include "stage/held_screen.h"

#include "core/clock.h"
#include "core/fade.h"

bool RunHeldScreen(SequenceState& sequence, int holdMs, int fadeOutMs, void (*draw)())
{
    switch (sequence.phase) {
    case 1:
        if (FadeMode == FadeNone) sequence.phase = 2;
        break;
    case 2:
        sequence.timer += ElapsedMs;
        if (sequence.timer > holdMs) {
            sequence.timer = 0;
            StartFade(FadeToPicture, fadeOutMs);
            sequence.phase = 3;
        }
        break;
    default:
        // Returns without drawing and leaves phase at 3, so the caller has to reset it before the
        // next use.
        if (FadeMode == FadeNone) return true;
        break;
    }
    draw();
    return false;
}
