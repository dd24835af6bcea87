// The stage start: loading the stage in its first frame, then the title card
// while the stage fades in, shown 1500 ms and faded out into the Ready display.
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/held_screen.h"
#include "stage/sequences.h"
#include "stage/stage_loading.h"
#include "stage/stage_tables.h"
#include "world/action_state.h"

SequenceState StageStartSequence;

namespace {

constexpr int TitleCardMs = 1500;

void DrawTitleCard()
{
    DrawPicture(0, 100, StageTitleCards[CardStageNumber], false);
    DrawPicture(0, 200, StageTitleCards[CardName], false);
    DrawPicture(0, 300, StageTitleCards[CardCatchCopy], false);
}

}  // namespace

void RunStageStart()
{
    SequenceState& sequence = StageStartSequence;
    switch (sequence.phase) {
    case 0:
        CurrentStage = StageIndex;
        RemainingTime = StageTableEntry(StageTimeLimit, CurrentStage);
        StageStartLoading();
        SetFade(FadeFromPicture, 3);
        sequence.phase = 1;
        break;
    default:
        if (RunHeldScreen(sequence, TitleCardMs, 1000, DrawTitleCard)) {
            ActionState = Ready;
            sequence.phase = 0;
        }
        break;
    }
}
