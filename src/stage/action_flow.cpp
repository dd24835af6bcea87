// The per-frame action update: the fixed order in which the stage's parts
// update and draw, the sequences in their places, and the pause picture.
#include "stage/action_flow.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/events.h"
#include "actors/items.h"
#include "actors/player.h"
#include "actors/player_control.h"
#include "actors/stage_objects.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/action_resources.h"
#include "stage/pause_menu.h"
#include "stage/sequences.h"
#include "stage/status_display.h"
#include "world/map.h"

void ResetForNewGame()
{
    Score = 0;
    StageIndex = 0;
    GamePlayer.lives = 3;
    ActionState = ActionLoadStage;
}

namespace {

void RunStageFrame()
{
    DrawBackground();
    DrawLayer(LayerBack);
    DrawLayer(LayerMain);
    UpdateGimmicks();
    if (ActionState == BossDefeated) {
        RunBossDefeated();
    } else {
        RunEnemyAppearance();
        UpdateEnemies();
    }
    if (ActionState == PlayerDown) {
        RunPlayerDown();
    } else if (ActionState == Ready) {
        RunReady();
    } else {
        UpdatePlayer();
    }
    UpdateEffects();
    UpdateItems();
    DrawLayer(LayerFront);
    RunStatusDisplay();
    if (ActionState == StageResults) {
        RunResults();
    }
    if (ActionState == Playing || ActionState == EventControl) {
        UpdateEvents();
    }
    FollowCameraWithEvents(GamePlayer.actor.x, GamePlayer.actor.y);
}

// The pause picture shows only when the pause begins in play.
bool PauseBegins()
{
    return PauseAskedThisFrame() && Paused == 0 && ActionState == Playing;
}

}  // namespace

int RunActionUpdate()
{
    // A host that puts the stage straight into play skips the stage start.
    MeasureActorBoxes();
    if (ActionState == GameOver) {
        RunGameOver();
    } else if (ActionState == StageStart) {
        RunStageStart();
    } else {
        RunStageFrame();
    }
    if (PauseBegins()) {
        // The pause menu draws the play again from this copy, under the
        // picture, in every paused frame.
        KeepDrawnScreen();
        DrawPausePicture();
        return 2;
    }
    return 1;
}

void ResetSequences()
{
    for (SequenceState* sequence : {&StageStartSequence, &ReadySequence, &PlayerDownSequence, &GameOverSequence,
                                    &BossDefeatedSequence, &ResultsSequence}) {
        *sequence = {};
    }
    PlayerFragments.clear();
}
