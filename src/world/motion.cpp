// The motion engine. The animation advances by its frame durations (slower or
// not at all while stunned, depending on armour) and says which frame's events
// are due; the frame is drawn facing the right way, flashing while stunned and
// blinking while protected. StepMotion (actors/motion_step.cpp) puts the steps
// together with the events and the attack.
#include "world/motion.h"

#include <algorithm>

#include "core/clock.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/map.h"

namespace {

constexpr int FallSpeed = 7;

bool BlinkPhaseOdd() { return SystemValues[SysBlink100Ms] == 1; }

bool AdvancesThisFrame(const ActorDef& def, const Actor& actor)
{
    if (actor.stunTimer <= 0) return true;
    if ((def.traitFlags & TraitSuperArmour) != 0) return true;
    return (def.traitFlags & TraitHalfArmour) != 0 && actor.stunTimer % 2 == 0;
}

const MotionDef* CurrentMotionDef(const ActorDef& def, const Actor& actor)
{
    if (actor.currentMotion < 0 || actor.currentMotion >= static_cast<int>(def.motions.size())) return nullptr;
    return &def.motions[static_cast<size_t>(actor.currentMotion)];
}

} // namespace

MotionAdvance AdvanceMotion(int motionNumber, const ActorDef& def, Actor& actor)
{
    if (motionNumber < 0 || motionNumber >= static_cast<int>(def.motions.size())) return {};
    if (!AdvancesThisFrame(def, actor)) return {};
    const MotionDef& motion = def.motions[static_cast<size_t>(motionNumber)];
    if (motionNumber != actor.currentMotion) {
        actor.currentMotion = motionNumber;
        actor.frameIndex = 0;
        actor.frameTick = 0;
        return {false, 0};
    }
    if (actor.frameIndex >= static_cast<int>(motion.frameTimes.size())) actor.frameIndex = 0;
    actor.frameTick += 1;
    // A frame without a duration in the file lasts one frame, as a duration of 0 does.
    const int duration = actor.frameIndex < static_cast<int>(motion.frameTimes.size())
                             ? motion.frameTimes[static_cast<size_t>(actor.frameIndex)]
                             : 0;
    if (actor.frameTick < duration) return {};
    actor.frameIndex += 1;
    actor.frameTick = 0;
    if (actor.frameIndex >= static_cast<int>(motion.frameHandles.size())) {
        actor.frameIndex = 0;
        return {true, -1};
    }
    return {false, actor.frameIndex};
}

void SetHitFlash(const Actor& actor)
{
    if (actor.stunTimer <= 0) return;
    // The hit flash: multiplied on the odd blink phase, plain on the even one.
    if (BlinkPhaseOdd()) {
        SetBlend(BlendMultiply, 255);
    } else {
        SetBlend(BlendNone, 0);
    }
}

void DrawMotionFrame(const MotionDef& motion, const Actor& actor)
{
    if (actor.blinkTimer > 0 && BlinkPhaseOdd() && ActionState != PlayerDown) return;
    if (actor.frameIndex < 0 || actor.frameIndex >= static_cast<int>(motion.frameHandles.size())) return;
    const int handle = motion.frameHandles[static_cast<size_t>(actor.frameIndex)];
    const int x = actor.x - ScrollX + motion.frameOffsetX;
    const int y = actor.y - ScrollY + motion.frameOffsetY;
    if (actor.facing == FacingRight) {
        DrawPictureMirrored(x, y, handle, true);
    } else {
        DrawPicture(x, y, handle, true);
    }
}

MoveStep CurrentMoveStep(const ActorDef& def, const Actor& actor)
{
    const MotionDef* motion = CurrentMotionDef(def, actor);
    if (motion == nullptr || actor.frameIndex < 0 || actor.frameIndex >= static_cast<int>(motion->moveSteps.size())) {
        return MoveStep{};
    }
    return motion->moveSteps[static_cast<size_t>(actor.frameIndex)];
}

void PlanStep(Actor& actor, int speed) { actor.moveX += actor.facing == FacingRight ? speed : -speed; }

void PlanFall(Actor& actor, int jump)
{
    int c = actor.riseCounter;
    if ((actor.contactFlags & ContactFloor) != 0) c += jump;
    actor.moveY += FallSpeed - c;
    actor.riseCounter = std::max(c - 1, 0);
}

void PlanMovement(const ActorDef& def, Actor& actor)
{
    const MoveStep step = CurrentMoveStep(def, actor);
    PlanStep(actor, step.speed);
    PlanFall(actor, step.jump);
}

void ApplyMovement(Actor& actor, int pushX, int pushY)
{
    actor.x += actor.moveX - pushX;
    actor.y += actor.moveY - pushY;
}
