/*
 * Steps a script by one frame per call: the caller keeps the index and passes it back, while the
 * elapsed wait lives in SequenceTimer, so two sequences waiting at once would add to the same
 * time.
 */
#include "core/sequence.h"

#include "core/clock.h"
#include "core/fade.h"
#include "core/input.h"

int SequenceTimer = 0;

namespace {

bool StepDone(const std::vector<int>& durations, int kind, int index)
{
    switch (kind) {
    case SequenceWait: {
        SequenceTimer += ElapsedMs;
        // A wait without a duration ends at once.
        const int duration = index < static_cast<int>(durations.size()) ? durations[index] : 0;
        if (SequenceTimer < duration) return false;
        // Any excess is dropped: at 16 ms a frame, a 100 ms wait ends at 112 and the next starts
        // from 0.
        SequenceTimer = 0;
        return true;
    }
    case SequenceWaitFade:
        return FadeMode == FadeNone;
    case SequenceWaitButton:
        // Attack, or the raw right/up/jump bits (0x2C is not a logical code).
        return GetButtonState(LogicalAttack) == ButtonPressed || GetButtonState(0x2C) == ButtonPressed;
    default:
        return false;
    }
}

} // namespace

int RunSequenceStep(const std::vector<int>& durations, const std::vector<int>& kinds, int index, int count)
{
    // An index outside the list becomes kind -1, which is never done, so the index stays put.
    const int kind = index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[index] : -1;
    if (!StepDone(durations, kind, index)) return index;
    const int next = index + 1;
    return next < count ? next : 0;
}
