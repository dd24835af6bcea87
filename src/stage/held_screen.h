// A screen shown between fades: wait for the fade-in, hold it, fade out. The
// stage title card and the game-over picture both run this way.
#pragma once

#include "stage/sequences.h"

// Runs sub-phases 1 to 3 of `sequence` (0 is the caller's set-up), calling
// `draw` in every frame that shows the screen. True in the frame after the
// fade-out ended; the caller then hands over.
bool RunHeldScreen(SequenceState& sequence, int holdMs, int fadeOutMs, void (*draw)());
