// Collision of a moving actor with everything solid: the map's tiles
// (world/collision.h) and then the moving stage objects, which carry whoever
// stands on them.
#pragma once

#include "defs/actor_defs.h"
#include "world/actor.h"
#include "world/collision.h"

// The actor's movement (moveX, moveY) against the map and the stage objects.
// Returns ContactFlag bits; pushX and pushY are the penetration the caller
// takes off its movement (the ride on an object included).
int MapCollision(const ActorDef& def, const Actor& actor, int& pushX, int& pushY);

// The stage objects part of MapCollision. A floor contact carries the actor
// with the object; the player (and only the player) starts an object waiting
// to be stood on.
int ObjectCollision(bool isPlayer, const CollisionProbes& probes, int& pushX, int& pushY);
