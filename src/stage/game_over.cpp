// The game over: the picture faded in, held 2500 ms and faded out; the score
// is offered to the high-score table, which the title scene then shows.
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/rank_table.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/held_screen.h"
#include "stage/sequences.h"

SequenceState GameOverSequence;

namespace {

constexpr int GameOverMs = 2500;

void DrawGameOver() { DrawPicture(0, 0, SystemPictures.gameOver, false); }

void LeaveToHighScores()
{
    OfferScore(static_cast<uint32_t>(Score));
    Score = 0;
    SetGameVar(0, VarLastScore);
    SetGameVar(SceneTitle, VarScene);
    SetGameVar(PlayHighScores, VarPlayMode);
    GameOverSequence.phase = 0;
    ResetForNewGame();
}

}  // namespace

void RunGameOver()
{
    SequenceState& sequence = GameOverSequence;
    switch (sequence.phase) {
    case 0:
        SetGameVar(0, VarStageIndex);
        SetFade(FadeFromPicture, 5);
        sequence.phase = 1;
        break;
    default:
        if (RunHeldScreen(sequence, GameOverMs, 1500, DrawGameOver)) {
            LeaveToHighScores();
        }
        break;
    }
}
