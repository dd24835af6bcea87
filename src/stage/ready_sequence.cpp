// The Ready display before play starts or resumes: the respawn set-up, the
// fade-in, the banner revealed in three widths, then the drop into play.
#include "actors/effects.h"
#include "actors/events.h"
#include "actors/player.h"
#include "actors/player_control.h"
#include "actors/stage_music.h"
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/fade.h"
#include "platform/platform.h"
#include "stage/sequences.h"
#include "stage/stage_loading.h"
#include "stage/stage_tables.h"
#include "world/action_state.h"
#include "world/map.h"

SequenceState ReadySequence;

namespace {

constexpr int ReadyMs = 2000;
constexpr int RevealStepMs = 300;
constexpr int RevealStepWidth = 41;

void DrawReadyBanner(int timer)
{
    int width = 0;
    int height = 0;
    PictureSize(SystemPictures.ready, width, height);
    int shown = (timer / RevealStepMs) % 3 * RevealStepWidth + width - 2 * RevealStepWidth;
    DrawPictureRegion(Stage.readyCentreX - width / 2, Stage.readyCentreY - height / 2, 0, 0, shown, height,
                      SystemPictures.ready, true);
}

void StartPlay()
{
    RespawnDrop();
    FollowCameraWithEvents(GamePlayer.actor.x, GamePlayer.actor.y);
    SpawnEffectFromActor(GamePlayer.actor.x, GamePlayer.actor.y, GamePlayer.actor.facing, PlayerDef, 0, 0,
                         EffectAppear);
    ActionState = Playing;
    ControlLock = 0;
    // A boss already in view during Ready has started its own music; the
    // stage music must not join it.
    if (!SoundPlaying(StageMusicHandle(MusicBoss))) {
        PlaySound(StageMusicHandle(MusicStage), true);
    }
}

}  // namespace

void RunReady()
{
    SequenceState& sequence = ReadySequence;
    sequence.timer += ElapsedMs;
    switch (sequence.phase) {
    case 0:
        RemainingTime = StageTableEntry(StageTimeLimit, CurrentStage);
        RespawnSetup();
        SetFade(FadeFromPicture, 3);
        sequence.phase = 1;
        break;
    case 1:
        if (FadeMode == FadeNone) sequence.phase = 2;
        break;
    case 2:
        DrawReadyBanner(sequence.timer);
        if (sequence.timer >= ReadyMs) {
            sequence.phase = 3;
            sequence.timer = 0;
        }
        break;
    default:
        StartPlay();
        sequence.phase = 0;
        sequence.timer = 0;
        break;
    }
}
