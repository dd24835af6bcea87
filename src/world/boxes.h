// Rectangles in screen coordinates: overlap, placing a mask rectangle for a
// facing or an object's orientation, an actor's boxes, and the side test
// that tells from which side an attack reaches its target.
#pragma once

#include "defs/actor_defs.h"
#include "defs/rectangle.h"
#include "world/actor.h"

bool IsEmpty(const Rectangle& r);
// True when both are non-empty and share some area; `intersection` gets it.
bool Intersect(const Rectangle& a, const Rectangle& b, Rectangle& intersection);
bool Overlaps(const Rectangle& a, const Rectangle& b);

// Places rectangle `r` of a W x H picture drawn at world (x, y) with
// orientation 0..7 and an extra mirror, in screen coordinates.
Rectangle PlaceRectangle(const Rectangle& r, bool mirror, int orientation, int width, int height,
                         int x, int y);

// The actor's box of one BoxKind for its current motion, frame and facing, in
// screen coordinates; empty when the motion or frame has none.
Rectangle ActorBox(const ActorDef& def, int kind, const Actor& actor);

// 0 when a and b do not overlap; otherwise the edges of a that b reaches:
// 8 right, 4 left, 2 bottom, 1 top, with a full-width cover counting as the
// attacker's front (4 when attackerFacing is 1, else 8).
int OverlapSide(int attackerFacing, const Rectangle& a, const Rectangle& b);
