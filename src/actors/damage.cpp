// The one damage operation. Everything that hurts goes through here, and only
// while the stage is in play: the Ready display, events and the results are
// safe. The player's loss is divided by the difficulty, an enemy's is not.
#include "actors/damage.h"

#include "actors/bonuses.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "actors/system_assets.h"
#include "core/game_state.h"
#include "core/rumble.h"
#include "world/action_state.h"

void DamagePlayer(int amount)
{
    if (ActionState != Playing) return;
    Actor& actor = GamePlayer.actor;
    actor.life -= amount / DifficultyDivisor;
    DeductNoDamageBonus(amount);
    if (actor.life > 0) {
        actor.requestedMotion = MotionHurt;
        PlaySystemSound(SoundPlayerDamage);
        Rumble(RumbleCause::PlayerHurt);
        return;
    }
    Rumble(RumbleCause::PlayerDown);
    GamePlayer.lives -= 1;
    ActionState = PlayerDown;
}

void DamageEnemy(int index, int amount)
{
    if (ActionState != Playing) return;
    if (index < 0 || index >= static_cast<int>(Enemies.size())) return;
    Actor& actor = Enemies[static_cast<size_t>(index)].actor;
    const bool wasStanding = actor.life > 0;
    actor.life -= amount;
    actor.requestedMotion = actor.life > 0 ? EnemyHitCode : EnemyDefeatedCode;
    if (wasStanding && IsBossKind(Enemies[static_cast<size_t>(index)].kind))
        Rumble(actor.life > 0 ? RumbleCause::BossHit : RumbleCause::BossFall);
}
