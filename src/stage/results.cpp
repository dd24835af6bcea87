// The stage-clear results: the picture and the three bonuses drawn one by one
// with their sum, added to the score, then the fade-out to the next stage,
// the ending or the story's next scene.
#include "actors/bonuses.h"
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/rank_table.h"
#include "platform/platform.h"
#include "stage/run_timing.h"
#include "stage/sequences.h"
#include "world/action_state.h"

SequenceState ResultsSequence;

namespace {

constexpr int ResultsFontSize = 32;
constexpr int TallyPhaseAdd = 6;
constexpr int TallyPhaseLeave = 7;

// How long each tally phase (0 to 5) waits before the next.
constexpr int PhaseWaitMs[TallyPhaseAdd] = {500, 1500, 1000, 1000, 1000, 2500};

// Padding to ten characters keeps the right ends in line if the font's digits and spaces are
// equally wide. The longest int, 11 characters with its sign, still fits the buffer.
void DrawNumber(int y, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%10d", value);
    DrawText(250, y, text, MakeColour(255, 255, 255), 0);
}

// Phase 1 shows the heading alone, phases 2 to 4 add one bonus row each, and phase 5 adds the sum
// at 352, the place of a fourth row (160 + 64 * 3). Outside phases 1 to 5 nothing is drawn.
void DrawTally(int phase)
{
    if (phase < 1 || phase >= TallyPhaseAdd) {
        return;
    }
    const int values[3] = {ClearBonus, NoDamageBonus, TimeBonus};
    DrawPicture(100, 96, SystemPictures.stageClear, true);
    for (int row = 0; row < 3 && row + 2 <= phase; ++row) {
        DrawPicture(100, 160 + 64 * row, SystemPictures.bonus[row], true);
        DrawNumber(160 + 64 * row, values[row]);
    }
    if (phase >= 5) {
        DrawPicture(100, 352, SystemPictures.bonus[3], true);
        DrawNumber(352, ClearBonus + NoDamageBonus + TimeBonus);
    }
    DrawStageTimeResult();
}

void LeaveStage()
{
    SequenceState& sequence = ResultsSequence;
    sequence.timer = 0;
    sequence.phase = 0;
    ActionState = StageStart;
    SetGameVar(CurrentStage + 1, VarStageIndex);
    SetGameVar(Score, VarLastScore);
    // Past the last stage the score is offered whatever the mode, but only PlayStagesOnly goes on
    // to the ending; story play goes to the adventure scene after this stage as after the others.
    if (StageIndex >= StageCount) {
        OfferScore(static_cast<uint32_t>(Score));
        if (PlayMode == PlayStagesOnly) {
            SetGameVar(SceneEnding, VarScene);
        }
    }
    if (PlayMode == PlayStory) {
        SetGameVar(SceneAdventure, VarScene);
    }
}

}  // namespace

void RunResults()
{
    SequenceState& sequence = ResultsSequence;
    sequence.timer += ElapsedMs;
    if (sequence.phase < TallyPhaseAdd) {
        // The phase is below 6 here, so the index stays inside the table. The waits add up to 7500
        // ms, and a little more in play, because the overshoot is dropped when the timer returns
        // to 0.
        if (sequence.timer > PhaseWaitMs[sequence.phase]) {
            sequence.phase += 1;
            sequence.timer = 0;
        }
    } else if (sequence.phase == TallyPhaseAdd) {
        // This phase lasts a single frame, so the bonuses enter the score once; the fade is then
        // awaited in the next phase.
        Score += ClearBonus + NoDamageBonus + TimeBonus;
        StartFade(FadeToPicture, 1000);
        sequence.phase = TallyPhaseLeave;
    } else if (FadeMode == FadeNone) {
        LeaveStage();
    }
    SetFontSize(ResultsFontSize);
    DrawTally(sequence.phase);
    SetFontSize(SystemValues[SysFontSize]);
}
