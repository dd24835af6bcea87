// The motion engine shared by the player and the enemies: stepping the
// animation and reporting the frame whose events are due, drawing with flash
// and blink, and the player's movement plan and apply. The whole step with
// events and attack is StepMotion in actors/motion_step.h.
#pragma once

#include "defs/actor_defs.h"
#include "world/actor.h"

// What one frame of a motion's animation did: whether it wrapped back to
// frame 0, and the frame whose events (effects and sounds) are due now, or -1.
struct MotionAdvance {
    bool wrapped = false;
    int eventFrame = -1;
};

// Advances motion `motionNumber` of `def` for `actor` by one frame, when the
// actor's stun and armour let it move: a new motion starts at frame 0 (its
// events due), otherwise the frame runs its duration and the next one comes.
MotionAdvance AdvanceMotion(int motionNumber, const ActorDef& def, Actor& actor);

// A stunned actor's hit flash: the blend for its frame, multiplied on the odd
// blink phase and plain on the even one. Nothing for an actor not stunned.
void SetHitFlash(const Actor& actor);

// Draws the actor's current frame of `motion`, mirrored when it faces right;
// skipped on the odd blink phase while it is protected (not while the player is down).
void DrawMotionFrame(const MotionDef& motion, const Actor& actor);

// Adds the current frame's movement step and the rise counter's fall to
// moveX and moveY (the player's rule; enemies move by their own).
void PlanMovement(const ActorDef& def, Actor& actor);

// Moves by the plan less the collision push.
void ApplyMovement(Actor& actor, int pushX, int pushY);

// The movement step of the actor's current motion at its frame index
// ((0, 0) when the motion has none there).
MoveStep CurrentMoveStep(const ActorDef& def, const Actor& actor);

// The horizontal part of PlanMovement: speed towards the facing.
void PlanStep(Actor& actor, int speed);

// The vertical part of PlanMovement on its own: moveY += 7 - c where
// c = riseCounter (+ jump when on a floor), riseCounter = max(c - 1, 0).
void PlanFall(Actor& actor, int jump);
