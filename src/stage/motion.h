// The motion engine shared by the player and the enemies: stepping the
// animation with its frame events, drawing with flash and blink, handing the
// attack on, and the player's movement plan and apply.
#pragma once

#include "defs/actor_defs.h"
#include "stage/actor.h"

// Steps motion `motion` of `def` for `actor` and draws it. True in the frame
// in which the animation wrapped back to frame 0.
bool StepMotion(int motion, const ActorDef& def, Actor& actor);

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
