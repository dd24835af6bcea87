// The player's update, once a frame in play, in a fixed order: pick the
// motion from the buttons, step it, plan the move from the motion, the
// direction buttons and the rise counter, collide, move, then let the
// one-shot motions hand over to their follow-ups.
#include "actors/player_control.h"

#include <algorithm>

#include "actors/damage.h"
#include "actors/map_collision.h"
#include "actors/motion_step.h"
#include "actors/player.h"
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/input.h"
#include "world/action_state.h"
#include "world/map.h"
#include "world/motion.h"

namespace {

constexpr int HurtRise = 21;
// Far longer than any fall, so the protection lasts until FollowUp replaces it on landing.
constexpr int HurtBlink = 9999999;
constexpr int BlinkAfterHurt = 79;
constexpr int WalkSpeed = 5;

// Bit n of allowedFrom means the motion may follow motion n: 5 has bits 0 and 2, so it allows
// standing and squeezed. The range check also keeps the shift in bounds.
bool Allows(int allowedFrom, int motion)
{
    return motion >= 0 && motion < PlayerMotionLimit && (allowedFrom & (1 << motion)) != 0;
}

// Null for a motion the definition lacks; MotionFlagsOf then reports no flags.
const MotionDef* PlayerMotionDef(int motion)
{
    if (motion < 0 || motion >= static_cast<int>(PlayerDef.motions.size())) return nullptr;
    return &PlayerDef.motions[static_cast<size_t>(motion)];
}

int MotionFlagsOf(int motion)
{
    const MotionDef* def = PlayerMotionDef(motion);
    return def != nullptr ? def->motionFlags : 0;
}

// Later motions win over earlier ones, but only when the motion chosen so far
// is one they may follow.
int ChooseMotion(int candidate)
{
    Actor& actor = GamePlayer.actor;
    // Tested before the stiff check, so a hit breaks off even a motion that nothing else may
    // interrupt.
    if (candidate == MotionHurt) {
        actor.riseCounter = HurtRise;
        actor.blinkTimer = HurtBlink;
        return MotionHurt;
    }
    // A stiff motion keeps playing, whatever the buttons or the candidate say.
    if ((MotionFlagsOf(actor.currentMotion) & MotionStiff) != 0) return actor.currentMotion;
    for (size_t n = 0; n < PlayerDef.motions.size(); ++n) {
        const MotionDef& motion = PlayerDef.motions[n];
        if (GetButtonState(motion.inputButton) != motion.inputState) continue;
        if (motion.requiredWeapon != 0 && motion.requiredWeapon != GamePlayer.weapon) continue;
        // Both the motion already playing and the candidate so far must be allowed. If motion 5
        // has just become the candidate while standing, motion 9 can replace it only with bits 0
        // and 5 both set.
        if (!Allows(motion.allowedFrom, actor.currentMotion) || !Allows(motion.allowedFrom, candidate)) continue;
        candidate = static_cast<int>(n);
    }
    return candidate;
}

bool Held(int directionMask) { return GetButtonState(directionMask, 1) == ButtonHeld; }

void PlanFromButtons(int flags)
{
    Actor& actor = GamePlayer.actor;
    // Left and right held together cancel out, -5 + 5 = 0, while the turning below tests left
    // first and so faces left.
    if ((flags & MotionTakesHorizontal) != 0) {
        if (Held(ButtonLeft)) actor.moveX -= WalkSpeed;
        if (Held(ButtonRight)) actor.moveX += WalkSpeed;
    }
    if ((flags & MotionTakesTurning) != 0) {
        if (Held(ButtonLeft)) {
            actor.facing = FacingLeft;
        } else if (Held(ButtonRight)) {
            actor.facing = FacingRight;
        }
    }
}

void UseWeapon()
{
    GamePlayer.weaponUses -= 1;
    // The last use takes the weapon away as well: after 15 finished shots a fresh Heat Vulcan is
    // gone.
    if (GamePlayer.weaponUses <= 0) GamePlayer.weapon = WeaponNone;
}

// Returns false when the blink count-down must be skipped this update.
bool FollowUp(bool finished, int contactFlags)
{
    Actor& actor = GamePlayer.actor;
    switch (actor.currentMotion) {
    case MotionOneShot:
    case MotionWeaponShot:
    case MotionWeaponShot2:
        // A use is charged only when the animation has wrapped, so a shot broken off by a hit
        // costs nothing.
        if (!finished) break;
        if (actor.currentMotion != MotionOneShot) UseWeapon();
        actor.currentMotion = MotionStanding;
        break;
    case MotionAirOneShot:
        if (finished) actor.currentMotion = MotionAirborne;
        break;
    case MotionLowOneShot:
    case MotionLowOneShot2:
        if (finished) actor.currentMotion = MotionSqueezed;
        break;
    case MotionHurt:
        // Being hurt ends with floor contact, not with the end of the animation.
        if ((contactFlags & ContactFloor) == 0) break;
        actor.currentMotion = MotionStanding;
        actor.blinkTimer = BlinkAfterHurt;
        // Keeps the full 79 frames just set from losing one in the same update.
        return false;
    default:
        break;
    }
    return true;
}

void CollideAndMove(int chosen)
{
    Actor& actor = GamePlayer.actor;
    int pushX = 0;
    int pushY = 0;
    const int flags = MapCollision(PlayerDef, actor, pushX, pushY);
    // Pinned between floor and ceiling: the request becomes the candidate of the next update.
    if ((flags & ContactFloor) != 0 && (flags & ContactCeiling) != 0) actor.requestedMotion = MotionSqueezed;
    actor.contactFlags = flags;
    // The motion was chosen before this collision, so airborne with floor contact now means a
    // landing.
    if ((flags & ContactFloor) != 0 && chosen == MotionAirborne) PlaySystemSound(SoundTouchGround);
    // Only x is clamped to the stage; y stays free so that the player can drop into a pit.
    actor.x = std::max(0, std::min(actor.x + actor.moveX - pushX, Stage.playerLimitX));
    actor.y = actor.y + actor.moveY - pushY;
    // Fallen into a pit: the damage repeats every update until the player is down.
    if (actor.y > Stage.maxScrollY + PitDepth) DamagePlayer(PitDamage);
}

} // namespace

void UpdatePlayer()
{
    Actor& actor = GamePlayer.actor;
    const int previousFlags = actor.contactFlags;
    // The contacts of the previous update decide the starting candidate, since this update's
    // collision comes only after the motion is chosen.
    int candidate = (previousFlags & ContactFloor) != 0 ? MotionStanding : MotionAirborne;
    actor.moveX = 0;
    actor.moveY = 0;
    // Remembered in a local so that the restore at the end matches the stash even if ControlLock
    // changes in between.
    const bool stashed = (ControlLock & ControlLockButtons) != 0;
    if (stashed) StashInput();
    // Zero means no request, so standing cannot be asked for this way. Clearing it makes each
    // request count once.
    if (actor.requestedMotion != 0) {
        candidate = actor.requestedMotion;
        actor.requestedMotion = 0;
    }
    const int chosen = ChooseMotion(candidate);
    // Runs before the move, so the drawing and any attack use the position the previous update
    // left.
    const bool finished = StepMotion(chosen, PlayerDef, actor);
    // During an event the walk is planned here, with no direction button needed.
    if (ActionState == EventControl && (chosen == MotionEventWalk || chosen == MotionAirborne)) {
        PlanStep(actor, WalkSpeed);
    }
    const MoveStep step = CurrentMoveStep(PlayerDef, actor);
    PlanStep(actor, step.speed);
    PlanFromButtons(MotionFlagsOf(chosen));
    PlanFall(actor, step.jump);
    CollideAndMove(chosen);
    // Needs both the wrap reported by StepMotion and the contacts CollideAndMove has just stored.
    const bool countDown = FollowUp(finished, actor.contactFlags);
    if (countDown && actor.blinkTimer > 0) actor.blinkTimer -= 1;
    // Puts the stashed buttons back for whatever reads the input after the player.
    if (stashed) {
        Input.current = SystemValues[SysStashedCurrent];
        Input.held = SystemValues[SysStashedHeld];
    }
}
