// The last boss has fallen: the other enemies burst, and for 3000 ms the boss
// explodes in random places over its body before the results.
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/stage_music.h"
#include "core/clock.h"
#include "core/sequence.h"
#include "platform/platform.h"
#include "stage/sequences.h"
#include "world/action_state.h"
#include "world/map.h"

// The timer runs on through all phases and paces the explosions; ResetSequences sets it and the
// phase back to zero.
SequenceState BossDefeatedSequence;

namespace {

// Phase 0 clears the field, phase 1 explodes for 3000 ms and phase 2 hands over to the results.
// Both tables need an entry per phase, matching the 3 passed to RunSequenceStep.
const std::vector<int> PhaseDurations = {0, 3000, 0};
const std::vector<int> PhaseKinds = {SequenceWait, SequenceWait, SequenceWait};

struct FallenBoss {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// A copy taken in phase 0, because Enemies is emptied there while the explosions still need the
// boss's place and size.
FallenBoss Boss;

void ClearTheField()
{
    StopStageMusic();
    for (const Enemy& enemy : Enemies) {
        const ActorDef& def = EnemyDefOf(enemy);
        if (IsBossKind(enemy.kind)) {
            Boss = {enemy.actor.x, enemy.actor.y, def.baseWidth, def.baseHeight};
        } else {
            SpawnEffectFromActor(enemy.actor.x, enemy.actor.y, enemy.actor.facing, def, 0, 0, EffectBurst);
        }
    }
    Enemies.clear();
}

void Explode()
{
    // Bursts come in the first 100 ms of every 400, one per frame: at 850 ms 8 % 4 is 0 and one
    // spawns, at 950 ms 9 % 4 is 1 and none does.
    if ((BossDefeatedSequence.timer / 100) % 4 != 0) {
        return;
    }
    int width = 0;
    int height = 0;
    if (EffectBossBurst < static_cast<int>(EffectKinds.size())) {
        width = EffectKinds[EffectBossBurst].frameWidth;
        height = EffectKinds[EffectBossBurst].frameHeight;
    }
    int x = Boss.x - width / 2 + RandomUpTo(Boss.width);
    int y = Boss.y - height / 2 + RandomUpTo(Boss.height);
    SpawnEffectAt(x, y, EffectBossBurst);
}

}  // namespace

void RunBossDefeated()
{
    SequenceState& sequence = BossDefeatedSequence;
    sequence.timer += ElapsedMs;
    switch (sequence.phase) {
    case 0:
        ClearTheField();
        break;
    case 1:
        Explode();
        break;
    default:
        // RunStageFrame checks for StageResults later in the same frame, so the results start
        // without a frame's gap.
        ActionState = StageResults;
        break;
    }
    sequence.phase = RunSequenceStep(PhaseDurations, PhaseKinds, sequence.phase, 3);
}
