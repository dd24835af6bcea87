// Collision of moving actors with the map's main layer, slopes and low posture
// included. The moving stage objects add their part on top (MapCollision in
// actors/map_collision.h). Masks and boxes: world/masks.h, world/boxes.h.
#pragma once

#include "defs/actor_defs.h"
#include "defs/rectangle.h"
#include "world/actor.h"
#include "world/boxes.h"
#include "world/masks.h"

// The three rectangles collision looks through, in screen coordinates.
struct CollisionProbes {
    Rectangle vertical;    // floors and ceilings
    Rectangle horizontal;  // walls
    Rectangle body;        // tells floor from ceiling and left from right
};

// The probes of the actor's body box, stretched by its planned movement.
CollisionProbes BuildProbes(const ActorDef& def, const Actor& actor);

// One solid rectangle against the probes: floor or ceiling through the
// vertical probe first, otherwise a wall through the horizontal one. Returns
// the ContactFlag met; pushX and pushY keep the deepest penetration so far.
int Collide(const CollisionProbes& probes, const Rectangle& solid, int& pushX, int& pushY);

// The probes against every solid tile of the main layer they reach. Returns
// ContactFlag bits; the penetration is added to pushX and pushY as Collide does.
int TileCollision(const CollisionProbes& probes, int& pushX, int& pushY);
