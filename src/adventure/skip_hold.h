// Skipping by holding the special-attack button: a bar fills while it is held
// and the skip comes when it is full, so a brief press does nothing.
#pragma once

// How long the button must be held.
constexpr int SkipHoldMs = 1000;

struct SkipHold {
    int heldMs = 0;
    // After a skip was asked for, the button must come up before it counts again.
    bool awaitRelease = false;
};

// One frame: true on the frame the hold reaches SkipHoldMs.
bool UpdateSkipHold(SkipHold& hold);

// The bar and its label at the right of the screen, its top at `y`, while the
// button is held.
void DrawSkipBar(const SkipHold& hold, int y);
