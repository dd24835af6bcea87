// One frame of an actor's motion, whole: the world's motion engine advances
// and draws it, and here its frame events spawn effects and play sounds and an
// attacking motion hands its box on to the damage.
#pragma once

#include "defs/actor_defs.h"
#include "world/actor.h"

// Steps motion `motion` of `def` for `actor` and draws it. True in the frame
// in which the animation wrapped back to frame 0.
bool StepMotion(int motion, const ActorDef& def, Actor& actor);
