// A small scripted sequence: waits, fades and button presses, one after the other.
#pragma once

#include <vector>

enum SequenceKind : int {
    SequenceWait = 0,       // wait durations[index] milliseconds
    SequenceWaitFade = 1,   // wait until no fade runs
    SequenceWaitButton = 2, // wait for attack, or right/up/jump, newly pressed
};

// One shared millisecond timer for all sequences.
extern int SequenceTimer;

// Returns the index for the next frame: index + 1 when the step at `index` is
// done (0 when that passes the end), else index.
int RunSequenceStep(const std::vector<int>& durations, const std::vector<int>& kinds, int index, int count);
