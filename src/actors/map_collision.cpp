/*
 * Gathers what an actor's movement runs into. One set of probes is tested against the tiles and
 * then against the stage objects, both passes sharing pushX and pushY and joining their contact
 * bits. An object under the actor also changes the push, so that the actor rides along.
 */
#include "actors/map_collision.h"

#include "actors/stage_objects.h"
#include "world/boxes.h"

int MapCollision(const ActorDef& def, const Actor& actor, int& pushX, int& pushY)
{
    pushX = 0;
    pushY = 0;
    const CollisionProbes probes = BuildProbes(def, actor);
    const int flags = TileCollision(probes, pushX, pushY);
    return flags | ObjectCollision(def.enemySide == 0, probes, pushX, pushY);
}

int ObjectCollision(bool isPlayer, const CollisionProbes& probes, int& pushX, int& pushY)
{
    int flags = 0;
    for (Gimmick& gimmick : Gimmicks) {
        if (gimmick.state == 2) continue;
        if (gimmick.kind < 0 || gimmick.kind >= static_cast<int>(GimmickKinds.size())) continue;
        const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
        const Rectangle solid = PlaceRectangle(kind.obstacleBox, false, gimmick.orientation, 2 * kind.halfWidth,
                                               2 * kind.halfHeight, gimmick.x, gimmick.y);
        const int contact = Collide(probes, solid, pushX, pushY);
        flags |= contact;
        // Floor must be the only contact: floor together with another bit still counts in the
        // flags but gives no ride.
        if (contact != ContactFloor) continue;
        // Standing on it: ride along with its current step.
        const StepMove step = GimmickStepMove(gimmick);
        // The caller subtracts the push, so a step of dx 3 lowers pushX by 3 and moves the rider 3
        // further right.
        pushX -= step.dx;
        pushY -= step.dy;
        const bool startsWhenStoodOn = gimmick.pattern >= 0 &&
                                       gimmick.pattern < static_cast<int>(GimmickMoves.size()) &&
                                       GimmickMoves[static_cast<size_t>(gimmick.pattern)].startMode == 1;
        if (isPlayer && startsWhenStoodOn) gimmick.state = GimmickMoving;
    }
    return flags;
}
