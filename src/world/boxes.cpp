// Boxes in screen coordinates. Mask rectangles are authored for pictures that
// face left; an actor facing right (or an object placed mirrored or turned)
// gets its rectangles placed the way its picture is drawn.
#include "world/boxes.h"

#include <algorithm>

#include "world/map.h"

bool IsEmpty(const Rectangle& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Intersect(const Rectangle& a, const Rectangle& b, Rectangle& intersection)
{
    if (IsEmpty(a) || IsEmpty(b)) return false;
    Rectangle r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    if (IsEmpty(r)) return false;
    intersection = r;
    return true;
}

bool Overlaps(const Rectangle& a, const Rectangle& b)
{
    Rectangle unused;
    return Intersect(a, b, unused);
}

namespace {

Rectangle Turned(const Rectangle& r, int quarterTurns, int w, int h)
{
    switch (quarterTurns) {
    case 1: return {h - r.bottom, r.left, h - r.top, r.right};
    case 2: return {w - r.right, h - r.bottom, w - r.left, h - r.top};
    case 3: return {r.top, w - r.right, r.bottom, w - r.left};
    default: return r;
    }
}

Rectangle Mirrored(const Rectangle& r, int w) { return {w - r.right, r.top, w - r.left, r.bottom}; }

} // namespace

Rectangle PlaceRectangle(const Rectangle& r, bool mirror, int orientation, int width, int height,
                         int x, int y)
{
    Rectangle placed;
    if (orientation >= 5 && orientation <= 7) {
        // Orientations 5 to 7 are drawn mirrored first and then turned about
        // the picture's centre; the box follows the picture as drawn, so what
        // hurts (or holds) is what the player sees.
        placed = Turned(Mirrored(r, width), orientation - 4, width, height);
        if (orientation != 6) {
            const int shiftX = width / 2 - height / 2;
            placed.left += shiftX;
            placed.right += shiftX;
            placed.top -= shiftX;
            placed.bottom -= shiftX;
        }
    } else {
        placed = Turned(r, orientation & 3, width, height);
        if (orientation == 4 || mirror) {
            // Mirroring takes the unturned left and right.
            placed.left = width - r.right;
            placed.right = width - r.left;
        }
    }
    placed.left += x - ScrollX;
    placed.right += x - ScrollX;
    placed.top += y - ScrollY;
    placed.bottom += y - ScrollY;
    return placed;
}

namespace {

const std::vector<Rectangle>* BoxList(const MotionDef& motion, int kind)
{
    switch (kind) {
    case BoxHit: return &motion.hitBoxes;
    case BoxWeak: return &motion.weakBoxes;
    case BoxAttack: return &motion.attackBoxes;
    default: return nullptr;
    }
}

} // namespace

Rectangle ActorBox(const ActorDef& def, int kind, const Actor& actor)
{
    if (kind == BoxBody) {
        return {def.bodyBox.left + actor.x - ScrollX, def.bodyBox.top + actor.y - ScrollY,
                def.bodyBox.right + actor.x - ScrollX, def.bodyBox.bottom + actor.y - ScrollY};
    }
    if (actor.currentMotion < 0 || actor.currentMotion >= static_cast<int>(def.motions.size())) return {};
    const MotionDef& motion = def.motions[static_cast<size_t>(actor.currentMotion)];
    const std::vector<Rectangle>* boxes = BoxList(motion, kind);
    if (boxes == nullptr || actor.frameIndex < 0 || actor.frameIndex >= static_cast<int>(boxes->size())) return {};
    const bool facingRight = actor.facing == FacingRight;
    Rectangle box = PlaceRectangle((*boxes)[static_cast<size_t>(actor.frameIndex)], facingRight, 0, def.baseWidth,
                                   def.baseHeight, actor.x, actor.y);
    box.top += motion.frameOffsetY;
    box.bottom += motion.frameOffsetY;
    const int shift = facingRight ? -motion.frameOffsetX : motion.frameOffsetX;
    box.left += shift;
    box.right += shift;
    return box;
}

int OverlapSide(int attackerFacing, const Rectangle& a, const Rectangle& b)
{
    Rectangle i;
    if (!Intersect(a, b, i)) return 0;
    int side = 0;
    if (i.right == a.right) side += 8;
    if (i.left == a.left) side += 4;
    if (i.bottom == a.bottom) side += 2;
    if (i.top == a.top) side += 1;
    if ((side & 12) == 12) {
        // Covered across the whole width: the hit comes from the attacker's front.
        side = attackerFacing == FacingRight ? 4 : 8;
    }
    return side;
}
