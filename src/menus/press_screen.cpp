#include "menus/press_screen.h"

#include "core/clock.h"
#include "core/fade.h"
#include "core/sequence.h"
#include "platform/platform.h"

#include <vector>

namespace {

constexpr int ScreenFontSize = 32;
// 3 ms per step: each fade takes about three quarters of a second.
constexpr int FadeStepMs = 3;
constexpr int StepCount = 6;

} // namespace

bool DoPressScreenStep(int step)
{
    switch (step) {
    case PressFadeIn:
        SetFontSize(ScreenFontSize);
        SetFade(FadeFromPicture, FadeStepMs);
        return false;
    case PressFadeOut:
        SetFade(FadeToPicture, FadeStepMs);
        return false;
    case PressFinish:
        SetFontSize(SystemValues[SysFontSize]);
        return true;
    default:
        return false;
    }
}

int NextPressScreenStep(int step)
{
    // Steps 0, 3 and 5 pass at once, so each fade starts exactly once per visit.
    static const std::vector<int> durations(StepCount, 0);
    static const std::vector<int> kinds = {SequenceWait,   SequenceWaitFade, SequenceWaitButton,
                                           SequenceWait,   SequenceWaitFade, SequenceWait};
    return RunSequenceStep(durations, kinds, step, StepCount);
}
