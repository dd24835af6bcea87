#include "map_probe.h"

#include "actors/stage_objects.h"
#include "platform/platform.h"
#include "stage/boxes.h"
#include "stage/map.h"

namespace {

bool Inside(const Rectangle& r, int x, int y)
{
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

bool KnownKind(const Gimmick& gimmick)
{
    return gimmick.kind >= 0 && gimmick.kind < static_cast<int>(GimmickKinds.size());
}

} // namespace

Rectangle BodyInWorld(const ActorDef& def, const Actor& actor)
{
    return {def.bodyBox.left + actor.x, def.bodyBox.top + actor.y, def.bodyBox.right + actor.x,
            def.bodyBox.bottom + actor.y};
}

bool SolidTileAt(int worldX, int worldY)
{
    if (worldX < 0 || worldY < 0) return false;
    const int tile = TileAt(Stage.mainLayer, worldX / TileSize, worldY / TileSize);
    if (tile <= 0 || tile >= static_cast<int>(Stage.tileCollision.size())) return false;
    const TileCollisionEntry& entry = Stage.tileCollision[static_cast<size_t>(tile)];
    const int localX = worldX % TileSize;
    const int localY = worldY % TileSize;
    return localX >= entry.x1 && localX < entry.x2 && localY >= entry.y1 && localY < entry.y2;
}

bool ObjectSolidAt(int worldX, int worldY)
{
    for (const Gimmick& gimmick : Gimmicks) {
        if (!KnownKind(gimmick)) continue;
        const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
        if (kind.damage == 0 && Inside(ObjectBox(gimmick, kind.obstacleBox), worldX, worldY)) return true;
    }
    return false;
}

bool HurtingObjectNear(const Rectangle& box)
{
    for (const Gimmick& gimmick : Gimmicks) {
        if (!KnownKind(gimmick)) continue;
        const GimmickDef& kind = GimmickKinds[static_cast<size_t>(gimmick.kind)];
        if (kind.damage != 0 && Overlaps(ObjectBox(gimmick, kind.damageBox), box)) return true;
    }
    return false;
}

int GroundBelow(int worldX, int fromY)
{
    const int bottom = Stage.maxScrollY + ScreenHeight;
    for (int y = fromY < 0 ? 0 : fromY; y < bottom; y += 4) {
        if (SolidTileAt(worldX, y) || ObjectSolidAt(worldX, y)) return y;
    }
    return -1;
}
