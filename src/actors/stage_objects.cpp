// Moving stage objects: creation at stage load, reset at every Ready, the
// timed steps of their patterns, drawing in eight orientations and the harm
// their damaging part does to the player.
#include "actors/stage_objects.h"

#include <numbers>

#include "actors/damage.h"
#include "actors/player.h"
#include "core/clock.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/boxes.h"
#include "world/map.h"

std::vector<GimmickDef> GimmickKinds;
std::vector<GimmickMoveDef> GimmickMoves;
std::vector<Gimmick> Gimmicks;

namespace {

constexpr int StepMoveType = 0;
constexpr int StepShakeType = 1;
constexpr int ShakePixels = 2;

// Null when the pattern index is out of range; such an object never moves.
const GimmickMoveDef* PatternOf(const Gimmick& gimmick)
{
    if (gimmick.pattern < 0 || gimmick.pattern >= static_cast<int>(GimmickMoves.size())) {
        return nullptr;
    }
    return &GimmickMoves[gimmick.pattern];
}

int StepCount(const GimmickMoveDef& pattern) { return static_cast<int>(pattern.stepMoves.size()); }

// A list that is too short yields a zero value: a missing type reads as a move, a missing move as
// no distance and a missing duration as 0 frames.
template <class T>
T StepEntry(const std::vector<T>& list, int step)
{
    return step >= 0 && step < static_cast<int>(list.size()) ? list[step] : T{};
}

void SendHome(Gimmick& gimmick)
{
    gimmick.x = gimmick.originX;
    gimmick.y = gimmick.originY;
    gimmick.step = 0;
    gimmick.stepFrames = 0;
    gimmick.state = GimmickWaiting;
}

// Plays one frame of the current step. The move applies on every frame, so dx 2 over 3 frames
// carries the object 6 pixels.
void RunStep(Gimmick& gimmick, const GimmickMoveDef& pattern)
{
    int type = StepEntry(pattern.stepTypes, gimmick.step);
    if (type == StepMoveType) {
        StepMove move = StepEntry(pattern.stepMoves, gimmick.step);
        gimmick.x += move.dx;
        gimmick.y += move.dy;
    } else if (type == StepShakeType) {
        // Changes the real position, so the solid and damaging boxes shake along with the picture.
        gimmick.y += SystemValues[SysBlinkFrame] == 1 ? ShakePixels : -ShakePixels;
    }
    gimmick.stepFrames += 1;
    // The frame just played is already counted, so a duration of 3 ends on the third call, and 0
    // still plays one frame.
    if (gimmick.stepFrames < StepEntry(pattern.stepFrames, gimmick.step)) {
        return;
    }
    gimmick.stepFrames = 0;
    gimmick.step += 1;
    if (gimmick.step < StepCount(pattern)) {
        return;
    }
    // Mode 0 starts over from where the object now stands, so moves that do not add up to zero
    // shift it further each round. Mode 1 returns it to its origin to wait for a new start. Mode 2
    // keeps repeating the last step.
    if (pattern.endMode == 0) {
        gimmick.step = 0;
    } else if (pattern.endMode == 1) {
        SendHome(gimmick);
    } else if (pattern.endMode == 2) {
        gimmick.step = StepCount(pattern) - 1;
    }
}

void Move(Gimmick& gimmick)
{
    const GimmickMoveDef* pattern = PatternOf(gimmick);
    if (pattern == nullptr) {
        return;
    }
    if (gimmick.state == GimmickMoving) {
        // Starting takes a frame of its own: a waiting object with startMode 0 only changes state
        // here and runs its first step in the next update. One with startMode 1 waits until
        // ObjectCollision sets it moving.
        RunStep(gimmick, *pattern);
    } else if (gimmick.state == GimmickWaiting && pattern->startMode == 0) {
        gimmick.state = GimmickMoving;
    }
}

// Leaves a margin of one screen on every side, because x and y are only a corner and the picture
// may reach into view from outside it.
bool NearView(const Gimmick& gimmick)
{
    int sx = gimmick.x - ScrollX;
    int sy = gimmick.y - ScrollY;
    return -ScreenWidth <= sx && sx < 2 * ScreenWidth && -ScreenHeight <= sy && sy < 2 * ScreenHeight &&
           InWorld(gimmick.x, gimmick.y);
}

void Draw(const Gimmick& gimmick, const GimmickDef& def)
{
    // Orientation 5 gives 5 % 4 = 1, a quarter turn, and is mirrored because it is at least 4. The
    // half sizes pass the centre as the drawing point.
    double angle = (gimmick.orientation % 4) * std::numbers::pi / 2.0;
    DrawPictureTurned(gimmick.x - ScrollX + def.halfWidth, gimmick.y - ScrollY + def.halfHeight, 1.0, angle,
                      def.pictureHandle, true, gimmick.orientation >= 4);
}

void HurtPlayer(const Gimmick& gimmick, const GimmickDef& def)
{
    Actor& player = GamePlayer.actor;
    Rectangle box = PlaceRectangle(def.damageBox, false, gimmick.orientation, 2 * def.halfWidth,
                                   2 * def.halfHeight, gimmick.x, gimmick.y);
    Rectangle playerBox = ActorBox(PlayerDef, BoxHit, player);
    // A running blink timer, from a hit or a Muteki item, keeps the object from hurting the
    // player.
    if (!Overlaps(box, playerBox) || player.blinkTimer > 0) {
        return;
    }
    // An object with no sideways movement counts as facing left.
    int facing = GimmickStepMove(gimmick).dx > 0 ? FacingRight : FacingLeft;
    int side = OverlapSide(facing, playerBox, box);
    // The player is turned according to the side of the contact before the damage is dealt.
    if ((side & 4) != 0) {
        player.facing = FacingLeft;
    } else if ((side & 8) != 0) {
        player.facing = FacingRight;
    }
    DamagePlayer(def.damage);
}

}  // namespace

void CreateStageGimmicks(const std::vector<ObjectPlacement>& placements)
{
    for (const ObjectPlacement& placement : placements) {
        Gimmick gimmick;
        gimmick.kind = placement.kind;
        gimmick.pattern = placement.movePattern;
        gimmick.orientation = placement.orientation;
        gimmick.x = placement.tileX * TileSize;
        gimmick.y = placement.tileY * TileSize;
        // Kept apart from x and y, which the pattern changes, so that SendHome can restore the
        // start.
        gimmick.originX = gimmick.x;
        gimmick.originY = gimmick.y;
        Gimmicks.push_back(gimmick);
    }
}

void ResetGimmicks()
{
    for (Gimmick& gimmick : Gimmicks) {
        SendHome(gimmick);
    }
}

StepMove GimmickStepMove(const Gimmick& gimmick)
{
    const GimmickMoveDef* pattern = PatternOf(gimmick);
    return pattern != nullptr ? StepEntry(pattern->stepMoves, gimmick.step) : StepMove{};
}

void UpdateGimmicks()
{
    for (Gimmick& gimmick : Gimmicks) {
        // Moving comes before the view test, so objects far off screen keep their timing. They
        // also go on moving while the player is down, but hurt only in Playing.
        if (ActionState == Playing || ActionState == PlayerDown) {
            Move(gimmick);
        }
        // An unknown kind has no definition to index, so it is neither drawn nor harmful.
        if (gimmick.kind < 0 || gimmick.kind >= static_cast<int>(GimmickKinds.size()) || !NearView(gimmick)) {
            continue;
        }
        const GimmickDef& def = GimmickKinds[gimmick.kind];
        Draw(gimmick, def);
        if (ActionState == Playing) {
            HurtPlayer(gimmick, def);
        }
    }
}
