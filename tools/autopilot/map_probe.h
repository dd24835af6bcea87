// What the autopilot can see of the stage, in world pixels: the solid tiles
// of the main layer, the stage objects' obstacle and damage boxes, and the
// body boxes of the player and the enemies.
#pragma once

#include "defs/actor_defs.h"
#include "defs/rectangle.h"
#include "world/actor.h"

// The actor's body box in world coordinates.
Rectangle BodyInWorld(const ActorDef& def, const Actor& actor);

// True when the main layer's tile at the point has a solid rectangle there
// (slopes count as solid over their whole rectangle).
bool SolidTileAt(int worldX, int worldY);

// True when a stage object that can be stood on covers the point.
bool ObjectSolidAt(int worldX, int worldY);

// True when a stage object that hurts covers some of the box now or will
// within `frames` frames, following its movement pattern.
bool HurtingObjectWithin(const Rectangle& box, int frames);

// The top of the first tile or object surface in column worldX at or below
// fromY, or -1 when there is none down to the stage's bottom (a pit).
int GroundBelow(int worldX, int fromY);

// True when the player stands on a stage object that shakes and falls away.
bool StandingOnCrumblingObject(const Rectangle& body);
