/*
 * Answers questions about the stage around the player: what is solid at a point, how far down the
 * ground is, and whether an object will hurt or give way. Positions are in world pixels, and the
 * game's globals are read but not assigned. Tiles come from Stage and objects from Gimmicks, with
 * ObjectBox bringing object boxes from screen to world coordinates. GroundBelow joins the two
 * kinds of solid, and HurtingObjectWithin moves each box along the path PredictOffset works out.
 */
#include "map_probe.h"

#include "actors/stage_objects.h"
#include "platform/platform.h"
#include "world/boxes.h"
#include "world/map.h"

namespace {

bool Inside(const Rectangle& r, int x, int y)
{
    // Right and bottom are outside the box: left 0 and right 16 cover 0 to 15, so boxes side by
    // side share no point.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Placing works in screen coordinates; the autopilot looks in world ones.
Rectangle ObjectBox(const Gimmick& gimmick, const Rectangle& box)
{
    const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
    Rectangle r = PlaceRectangle(box, false, gimmick.orientation, kind.halfWidth * 2, kind.halfHeight * 2,
                                 gimmick.x, gimmick.y);
    r.left += ScrollX;
    r.right += ScrollX;
    r.top += ScrollY;
    r.bottom += ScrollY;
    return r;
}

// Must be asked before `kind` is used as an index into GimmickKinds.
bool KnownKind(const Gimmick& gimmick)
{
    return gimmick.kind >= 0 && gimmick.kind < static_cast<int>(GimmickKinds.size());
}

} // namespace

Rectangle BodyInWorld(const ActorDef& def, const Actor& actor)
{
    // The body box is relative to the actor: a left of -8 with the actor at x 100 gives 92.
    return {def.bodyBox.left + actor.x, def.bodyBox.top + actor.y, def.bodyBox.right + actor.x,
            def.bodyBox.bottom + actor.y};
}

bool SolidTileAt(int worldX, int worldY)
{
    // Division rounds towards zero, so without this test x = -1 would be looked up in column 0.
    if (worldX < 0 || worldY < 0) return false;
    const int tile = TileAt(Stage.mainLayer, worldX / TileSize, worldY / TileSize);
    // Tile 0 and below count as empty; the upper test keeps the index inside the collision table.
    if (tile <= 0 || tile >= static_cast<int>(Stage.tileCollision.size())) return false;
    const TileCollisionEntry& entry = Stage.tileCollision[static_cast<size_t>(tile)];
    const int localX = worldX % TileSize;
    const int localY = worldY % TileSize;
    // A tile can be solid in part: with y1 at 8, a point 7 pixels down is free and one 8 pixels
    // down can be solid.
    return localX >= entry.x1 && localX < entry.x2 && localY >= entry.y1 && localY < entry.y2;
}

bool ObjectSolidAt(int worldX, int worldY)
{
    for (const Gimmick& gimmick : Gimmicks) {
        if (!KnownKind(gimmick)) continue;
        const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
        // Objects that do damage are left out, so they are not taken for ground;
        // HurtingObjectWithin looks at those.
        if (kind.damage == 0 && Inside(ObjectBox(gimmick, kind.obstacleBox), worldX, worldY)) return true;
    }
    return false;
}

// Where the object will be `frames` frames from now, following its pattern
// (a waiting object that starts when stood on stays where it is).
void PredictOffset(const Gimmick& gimmick, int frames, int& dx, int& dy)
{
    dx = 0;
    dy = 0;
    if (gimmick.pattern < 0 || gimmick.pattern >= static_cast<int>(GimmickMoves.size())) return;
    const GimmickMoveDef& pattern = GimmickMoves[static_cast<size_t>(gimmick.pattern)];
    if (gimmick.state != GimmickMoving || pattern.stepFrames.empty()) return;
    size_t step = static_cast<size_t>(gimmick.step);
    // Starts from the frames already spent: with 7 of 10 gone, the current step gets three more
    // frames before the next begins.
    int spent = gimmick.stepFrames;
    for (int t = 0; t < frames && step < pattern.stepFrames.size(); ++t) {
        // Only steps of type 0 move the object; other steps just use up their frames.
        if (step < pattern.stepTypes.size() && pattern.stepTypes[step] == 0 && step < pattern.stepMoves.size()) {
            dx += pattern.stepMoves[step].dx;
            dy += pattern.stepMoves[step].dy;
        }
        if (++spent >= pattern.stepFrames[step]) {
            spent = 0;
            ++step;
            // End mode 0 starts the pattern again. Otherwise `step` stays past the end, the loop
            // stops and the object keeps its last offset.
            if (step == pattern.stepFrames.size() && pattern.endMode == 0) step = 0;
        }
    }
}

bool HurtingObjectWithin(const Rectangle& box, int frames)
{
    for (const Gimmick& gimmick : Gimmicks) {
        if (!KnownKind(gimmick)) continue;
        const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
        if (kind.damage == 0) continue;
        const Rectangle now = ObjectBox(gimmick, kind.damageBox);
        // Looks at every second frame, now included: `frames` = 5 checks 0, 2 and 4.
        for (int t = 0; t <= frames; t += 2) {
            int dx = 0;
            int dy = 0;
            PredictOffset(gimmick, t, dx, dy);
            const Rectangle then{now.left + dx, now.top + dy, now.right + dx, now.bottom + dy};
            if (Overlaps(then, box)) return true;
        }
    }
    return false;
}

int GroundBelow(int worldX, int fromY)
{
    const int bottom = Stage.maxScrollY + ScreenHeight;
    // Steps of 4 pixels can land up to 3 below the true surface: from y 100, ground starting at
    // 102 is reported as 104. Solids thinner than 4 pixels can be stepped over.
    for (int y = fromY < 0 ? 0 : fromY; y < bottom; y += 4) {
        if (SolidTileAt(worldX, y) || ObjectSolidAt(worldX, y)) return y;
    }
    // No ground down to the lowest point the screen can scroll to.
    return -1;
}

bool StandingOnCrumblingObject(const Rectangle& body)
{
    for (const Gimmick& gimmick : Gimmicks) {
        if (!KnownKind(gimmick) || gimmick.pattern < 0 || gimmick.pattern >= static_cast<int>(GimmickMoves.size())) {
            continue;
        }
        const GimmickMoveDef& pattern = GimmickMoves[static_cast<size_t>(gimmick.pattern)];
        bool shakes = false;
        // One step of type 1 anywhere in the pattern is enough, even if the object has not reached
        // it yet.
        for (int type : pattern.stepTypes) shakes = shakes || type == 1;
        if (!shakes) continue;
        const Rectangle top = ObjectBox(gimmick, GimmickKinds[static_cast<size_t>(gimmick.kind)].obstacleBox);
        const bool under = body.right > top.left && body.left < top.right;
        // Feet need not touch exactly: with the top at 200, a body bottom from 196 to 208 counts
        // as standing on it.
        if (under && body.bottom >= top.top - 4 && body.bottom <= top.top + 8) return true;
    }
    return false;
}
