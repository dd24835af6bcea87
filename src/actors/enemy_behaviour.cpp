// The enemy update: each live enemy in list order thinks (or waits while
// stunned or frozen), moves under its own gravity, hurts the player by touch
// and is drawn; defeated ones score, burst, drop and leave; the last boss
// ends the stage.
#include <algorithm>

#include "actors/damage.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/enemy_decision.h"
#include "actors/enemy_emergence.h"
#include "actors/items.h"
#include "actors/map_collision.h"
#include "actors/motion_step.h"
#include "actors/player.h"
#include "actors/velocity.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/boxes.h"
#include "world/map.h"
#include "world/motion.h"

namespace {

// Computed once before the enemy loop, so a touch by an enemy early in the list does not change
// the life band that later ones judge by.
int FrameSituation = 0;  // SituationFlags of this frame

// A plain function because DecideBehaviour takes a function pointer. Rolls run from 0 to 99 and
// are compared with <, so a probability of 100 always succeeds and 0 never does.
int RollPercent() { return RandomUpTo(99); }

bool HasMotion(const ActorDef& def, int motion)
{
    return motion >= 0 && motion < static_cast<int>(def.motions.size());
}

int MotionFlagsOf(const ActorDef& def, int motion)
{
    return HasMotion(def, motion) ? def.motions[motion].motionFlags : 0;
}

bool IsStiff(const ActorDef& def, int motion) { return (MotionFlagsOf(def, motion) & MotionStiff) != 0; }

MoveStep CurrentMoveStep(const ActorDef& def, const Actor& actor, int motion)
{
    if (!HasMotion(def, motion)) {
        return {};
    }
    const std::vector<MoveStep>& steps = def.motions[motion].moveSteps;
    if (actor.frameIndex < 0 || actor.frameIndex >= static_cast<int>(steps.size())) {
        return {};
    }
    return steps[actor.frameIndex];
}

// Measured centre to centre, positive when the player is to the right. With enemy x 100 and half
// width 48, player x 300 and half width 32, dx is 332 - 148 = 184, which is distance class 4.
int PlayerDx(const ActorDef& def, const Actor& actor)
{
    return (GamePlayer.actor.x + PlayerDef.halfWidth) - (actor.x + def.halfWidth);
}

int PlayerDy(const ActorDef& def, const Actor& actor)
{
    return (GamePlayer.actor.y + PlayerDef.halfHeight) - (actor.y + def.halfHeight);
}

// Step 6: own gravity, map collision, the stage's sides, falling out.
void MovementStep(const ActorDef& def, Actor& actor)
{
    bool superArmour = (def.traitFlags & TraitSuperArmour) != 0;
    bool halfArmourMoves = (def.traitFlags & TraitHalfArmour) != 0 && SystemValues[SysBlinkFrame] == 1;
    // A stunned enemy without armour skips gravity and collision too, so it hangs where it was hit
    // and keeps its last contactFlags.
    if (actor.stunTimer > 0 && !superArmour && !halfArmourMoves) {
        return;
    }
    if (def.flying == 0) {
        // Gravity adds 7 downwards, so only a riseCounter above 7 lifts: from moveY 0, a counter
        // of 20 gives -13 this frame and then drops to 19.
        actor.moveY = actor.moveY - actor.riseCounter + 7;
        actor.riseCounter = std::max(0, actor.riseCounter - 1);
    }
    int pushX = 0;
    int pushY = 0;
    actor.contactFlags = MapCollision(def, actor, pushX, pushY);
    actor.moveX -= pushX;
    actor.moveY -= pushY;
    // The inner max keeps the upper bound from going below 0 on a map narrower than the enemy,
    // since std::clamp needs ordered bounds.
    actor.x = std::clamp(actor.x + actor.moveX, 0, std::max(0, Stage.mapWidth - def.baseWidth));
    actor.y += actor.moveY;
    if (actor.y > def.baseHeight + Stage.maxScrollY + ScreenHeight) {
        // Only marks the enemy. The update that next reads this code erases it without score,
        // burst or drop.
        actor.requestedMotion = ActionFallenOut;
    }
}

void StunCountdown(Actor& actor)
{
    if (actor.stunTimer > 0) {
        actor.stunTimer -= 1;
    }
}

void ApplyTemplate(int behaviourTemplate, const ActorDef& def, Enemy& enemy, int dx)
{
    Actor& actor = enemy.actor;
    MoveStep step = CurrentMoveStep(def, actor, actor.requestedMotion);
    // Uses the facing from before any turn, which is why template 3 must negate it after flipping.
    int forwards = actor.facing == FacingRight ? step.speed : -step.speed;
    switch (behaviourTemplate) {
    case 1:
        actor.facing = dx >= 0 ? FacingRight : FacingLeft;
        actor.moveX = dx >= 0 ? step.speed : -step.speed;
        if (step.jump != 0) actor.riseCounter = step.jump;
        break;
    case 3:
        // These flags come from the last MovementStep, so the enemy turns on the update after it
        // met the wall, then walks on as template 2.
        if ((actor.contactFlags & (ContactWallLeft | ContactWallRight)) != 0) {
            actor.facing = 1 - actor.facing;
            forwards = -forwards;
        }
        [[fallthrough]];
    case 2:
        actor.moveX = forwards;
        if (step.jump != 0) actor.riseCounter = step.jump;
        break;
    case 4:
        enemy.guard = 1;
        actor.moveX = forwards;
        // Set even when the jump is 0, so a step without a jump ends a rise in progress; templates
        // 1 to 3 let it run on.
        actor.riseCounter = step.jump;
        break;
    case 5: {
        // Indexing is within range here because Think replaces the template with 0 when the
        // requested motion does not exist.
        const MotionDef& motion = def.motions[actor.requestedMotion];
        Velocity velocity = VelocityFromAngle(motion.flySpeed, motion.flyDirection, actor.facing,
                                              actor.x + def.halfWidth, actor.y + def.halfHeight);
        actor.moveX = velocity.vx;
        actor.moveY = velocity.vy;
        actor.facing = actor.moveX > 0 ? FacingRight : FacingLeft;
        break;
    }
    case 6:
        break;
    // Template 0 arrives when no entry was taken or the motion is missing. StepMotion has already
    // run with the old request, so motion 0 is first asked for on the next update.
    default:
        actor.requestedMotion = 0;
        enemy.repeat = 0;
        actor.moveX = 0;
        actor.moveY = 0;
        break;
    }
}

// Called from Think alone, so stunned, frozen or emerging enemies do not hurt by touch. The boxes
// are compared before this update's MovementStep.
void ContactDamage(const ActorDef& def, const Actor& actor)
{
    if (ActionState != Playing || GamePlayer.actor.blinkTimer > 0) {
        return;
    }
    Rectangle enemyBox = ActorBox(def, BoxHit, actor);
    Rectangle playerBox = ActorBox(PlayerDef, BoxHit, GamePlayer.actor);
    if (!Overlaps(enemyBox, playerBox)) {
        return;
    }
    int side = OverlapSide(actor.moveX > 0 ? FacingRight : FacingLeft, playerBox, enemyBox);
    if ((side & 4) != 0) {
        GamePlayer.actor.facing = FacingLeft;
    } else if ((side & 8) != 0) {
        GamePlayer.actor.facing = FacingRight;
    }
    DamagePlayer(def.contactDamage);
}

// Steps 3 to 5: choose, step the motion, move by the template, touch.
void Think(const ActorDef& def, Enemy& enemy)
{
    Actor& actor = enemy.actor;
    int dx = PlayerDx(def, actor);
    int behaviourTemplate = 0;
    // A stiff motion plays out without a new decision, so cooldowns do not count down meanwhile.
    // Behaviours and motions share their index, which lets currentMotion find its template again.
    if (IsStiff(def, actor.currentMotion)) {
        if (actor.currentMotion < static_cast<int>(def.behaviours.size())) {
            behaviourTemplate = def.behaviours[actor.currentMotion].behaviourTemplate;
        }
    } else {
        EnemySituation situation{(actor.contactFlags & ContactFloor) != 0 ? 2 : 1, FrameSituation,
                                 DistanceClass(dx), HeightClass(PlayerDy(def, actor)),
                                 RelationFlagsFor(dx, GamePlayer.actor.facing)};
        // DecideBehaviour works on this copy, so the action code, repeat and cooldowns must be
        // written back afterwards.
        EnemyDecisionState state{actor.requestedMotion, actor.currentMotion, enemy.repeat, enemy.cooldowns};
        behaviourTemplate = DecideBehaviour(def.behaviours, situation, state, RollPercent);
        actor.requestedMotion = state.actionCode;
        enemy.repeat = state.repeat;
        enemy.cooldowns = std::move(state.cooldowns);
    }
    // Cleared before ApplyTemplate, so the guard holds only if template 4 sets it again.
    enemy.guard = 0;
    if ((def.traitFlags & TraitFacesPlayer) != 0 && MotionFlagsOf(def, actor.currentMotion) != MotionStiff) {
        actor.facing = dx >= 0 ? FacingRight : FacingLeft;
    }
    // A behaviour naming a motion the kind lacks cannot be played; it stops.
    if (!HasMotion(def, actor.requestedMotion)) {
        behaviourTemplate = 0;
        actor.requestedMotion = 0;
    }
    // Must come before ApplyTemplate, which reads the move step at the frameIndex this call
    // leaves.
    bool finished = StepMotion(actor.requestedMotion, def, actor);
    ApplyTemplate(behaviourTemplate, def, enemy, dx);
    if (finished) {
        // Repeats are used up before a stiff motion is released: with a repeat count of 2, two
        // finishes lower it to 0 and the third resets currentMotion, so the next Think can decide
        // again.
        if (enemy.repeat > 0) {
            enemy.repeat -= 1;
        } else if (IsStiff(def, actor.currentMotion)) {
            actor.currentMotion = 0;
            actor.frameIndex = 0;
        }
    }
    ContactDamage(def, actor);
}

// Removes one entry, not the whole kind. With two bosses of kind 4 listed, the first defeat leaves
// one entry, and the second can then end the stage.
void RemoveFirstBossEntry(int kind)
{
    auto entry = std::find(Stage.BossList.begin(), Stage.BossList.end(), kind);
    if (entry != Stage.BossList.end()) {
        Stage.BossList.erase(entry);
    }
}

// Step 8. Returns true when the enemy left the list.
bool Defeat(int index)
{
    Enemy& enemy = Enemies[index];
    const ActorDef& def = EnemyDefOf(enemy);
    Score += def.score / DifficultyDivisor;
    bool boss = IsBossKind(enemy.kind);
    // The boss that ends the stage stays in Enemies and BossList, without burst or drop. Returning
    // false tells the loop that the index still holds it.
    if (boss && Stage.clearCondition == 0 && Stage.BossList.size() == 1) {
        ActionState = BossDefeated;
        ControlLock = ControlLockButtons | ControlLockEnemies;
        return false;
    }
    // The boss flag was read before this removal; asking IsBossKind afterwards could answer false
    // and choose the ordinary burst.
    if (boss) {
        RemoveFirstBossEntry(enemy.kind);
    }
    const Actor actor = enemy.actor;
    SpawnEffectFromActor(actor.x, actor.y, actor.facing, def, 0, 0, boss ? EffectBossBurst : EffectBurst);
    DropItem(actor.x, actor.y, def);
    // Comes last because it invalidates the enemy reference; def stays valid, as it points into
    // EnemyDefs.
    Enemies.erase(Enemies.begin() + index);
    return true;
}

// One enemy's update; true when it left the list.
bool UpdateEnemy(int index)
{
    Enemy& enemy = Enemies[index];
    const ActorDef& def = EnemyDefOf(enemy);
    Actor& actor = enemy.actor;
    switch (actor.requestedMotion) {
    case ActionDefeated:
        return Defeat(index);
    case ActionFallenOut:
        Enemies.erase(Enemies.begin() + index);
        return true;
    case ActionHit:
        // The countdown below already runs in this update, so 18 becomes 17 and the enemy thinks
        // again after 18 updates, this one included.
        actor.stunTimer = StunFrames;
        // A hit cuts an emergence short; the emerge counter shares the blink
        // timer's place and would otherwise make the enemy flicker for good.
        actor.blinkTimer = 0;
        // Replaces the special code; left in place, it would restart the stun on every update.
        actor.requestedMotion = actor.currentMotion;
        break;
    case ActionPlaced:
    case ActionAppeared:
        PlaceNewEnemy(enemy);
        break;
    case ActionEmerging:
        RunEmergence(enemy);
        break;
    default:
        bool waits = (actor.stunTimer > 0 && def.traitFlags != TraitSuperArmour) ||
                     (ControlLock & ControlLockEnemies) != 0;
        if (waits) {
            // A waiting enemy keeps playing its current motion but neither decides nor counts
            // cooldowns down.
            StepMotion(actor.currentMotion, def, actor);
        } else {
            Think(def, enemy);
        }
        break;
    }
    MovementStep(def, actor);
    StunCountdown(actor);
    return false;
}

int ComputeSituationFlags()
{
    return SituationFlagsFor(GamePlayer.actor.life, PlayerDef.life, IsPlayerAttacking(),
                             GamePlayer.actor.contactFlags);
}

}  // namespace

void UpdateEnemies()
{
    FrameSituation = ComputeSituationFlags();
    // After a removal the next enemy slides into the same index, so i stays: if enemy 1 of three
    // leaves, the former enemy 2 is updated at index 1.
    for (int i = 0; i < static_cast<int>(Enemies.size());) {
        if (!UpdateEnemy(i)) {
            ++i;
        }
    }
}
