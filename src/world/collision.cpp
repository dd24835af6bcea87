// Map collision: the body box is split into a narrower vertical probe (floors
// and ceilings) and a shorter horizontal probe (walls), both stretched by the
// planned movement so that a fast actor cannot pass through a thin tile. The
// deepest penetration on each axis wins and the caller takes it off its move.
#include "world/collision.h"

#include <algorithm>
#include <cstdlib>

#include "world/map.h"

namespace {

constexpr int ProbeInset = 10;

// A later contact replaces the push only when it goes deeper than the push
// already found (a positive push keeps the deepest penetration).
void StorePush(int& push, int p)
{
    if (push < std::abs(p)) push = p;
}

} // namespace

CollisionProbes BuildProbes(const ActorDef& def, const Actor& actor)
{
    CollisionProbes probes;
    probes.body = ActorBox(def, BoxBody, actor);
    const Rectangle& b = probes.body;
    probes.vertical = {b.left + ProbeInset, b.top, b.right - ProbeInset, b.bottom};
    probes.horizontal = {b.left, b.top + ProbeInset, b.right, b.bottom - ProbeInset};
    const int motion = actor.currentMotion;
    if (motion >= 0 && motion < static_cast<int>(def.motions.size()) &&
        (def.motions[static_cast<size_t>(motion)].motionFlags & MotionLowPosture) != 0) {
        Rectangle& h = probes.horizontal;
        h.top = h.top + (h.bottom - h.top) / 2;
    }
    if (actor.moveX >= 1) {
        probes.horizontal.right += actor.moveX;
    } else {
        probes.horizontal.left += actor.moveX;
    }
    if (actor.moveY >= 1) {
        probes.vertical.bottom += actor.moveY;
    } else {
        probes.vertical.top += actor.moveY;
    }
    return probes;
}

int Collide(const CollisionProbes& probes, const Rectangle& solid, int& pushX, int& pushY)
{
    Rectangle i;
    if (Intersect(probes.vertical, solid, i)) {
        if (probes.body.top < i.top) {
            StorePush(pushY, probes.vertical.bottom - i.top);
            return ContactFloor;
        }
        StorePush(pushY, probes.vertical.top - i.bottom);
        return ContactCeiling;
    }
    if (Intersect(probes.horizontal, solid, i)) {
        if (probes.body.left < i.left) {
            StorePush(pushX, probes.horizontal.right - i.left);
            return ContactWallRight;
        }
        StorePush(pushX, probes.horizontal.left - i.right);
        return ContactWallLeft;
    }
    return 0;
}

namespace {

int Clamp(int value, int high) { return std::max(0, std::min(value, high)); }

int CeilDiv(int value) { return value > 0 ? (value + TileSize - 1) / TileSize : value / TileSize; }

Rectangle TileSolid(const TileCollisionEntry& entry, int column, int row, const Rectangle& vertical)
{
    Rectangle r{entry.x1 + TileSize * column - ScrollX, entry.y1 + TileSize * row - ScrollY,
                entry.x2 + TileSize * column - ScrollX, entry.y2 + TileSize * row - ScrollY};
    if (entry.slope != 0.0) {
        // The tile's top follows the slope under the probe's leading foot.
        const int reach = (entry.slope > 0.0 ? vertical.right : vertical.left) - r.left;
        const int a = std::clamp(reach, 0, TileSize - 1);
        r.top -= static_cast<int>(a * entry.slope);
    }
    return r;
}

} // namespace

int TileCollision(const CollisionProbes& probes, int& pushX, int& pushY)
{
    const TileLayer& layer = Stage.mainLayer;
    const int columns = static_cast<int>(layer.size());
    const int rows = layer.empty() ? 0 : static_cast<int>(layer[0].size());
    const int firstColumn = Clamp((ScrollX + probes.horizontal.left) / TileSize, columns);
    const int endColumn = Clamp(CeilDiv(ScrollX + probes.horizontal.right), columns);
    const int firstRow = Clamp((ScrollY + probes.vertical.top) / TileSize, rows);
    const int endRow = Clamp(CeilDiv(ScrollY + probes.vertical.bottom), rows);
    int flags = 0;
    for (int column = firstColumn; column < endColumn; ++column) {
        for (int row = firstRow; row < endRow; ++row) {
            const int tile = TileAt(layer, column, row);
            // Tile 0 is open space; a number without a collision entry is treated the same.
            if (tile <= 0 || tile >= static_cast<int>(Stage.tileCollision.size())) continue;
            const Rectangle solid =
                TileSolid(Stage.tileCollision[static_cast<size_t>(tile)], column, row, probes.vertical);
            flags |= Collide(probes, solid, pushX, pushY);
        }
    }
    return flags;
}
