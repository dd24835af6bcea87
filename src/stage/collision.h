// Collision of moving actors with the map's main layer (slopes and low
// posture included) and with the moving stage objects, which carry whoever
// stands on them. Masks and boxes: stage/masks.h, stage/boxes.h.
#pragma once

#include "defs/actor_defs.h"
#include "defs/rectangle.h"
#include "stage/actor.h"
#include "stage/boxes.h"
#include "stage/masks.h"

// The three rectangles collision looks through, in screen coordinates.
struct CollisionProbes {
    Rectangle vertical;    // floors and ceilings
    Rectangle horizontal;  // walls
    Rectangle body;        // tells floor from ceiling and left from right
};

// The actor's movement (moveX, moveY) against the map and the stage objects.
// Returns ContactFlag bits; pushX and pushY are the penetration the caller
// takes off its movement (the ride on an object included).
int MapCollision(const ActorDef& def, const Actor& actor, int& pushX, int& pushY);

// The stage objects part of MapCollision. A floor contact carries the actor
// with the object; the player (and only the player) starts an object waiting
// to be stood on.
int ObjectCollision(bool isPlayer, const CollisionProbes& probes, int& pushX, int& pushY);
