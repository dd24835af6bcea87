// Putting the stage back to the current checkpoint before play resumes, and
// dropping the player onto the ground below it when the Ready display ends.
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/events.h"
#include "actors/items.h"
#include "actors/map_collision.h"
#include "actors/player.h"
#include "actors/player_control.h"
#include "actors/stage_objects.h"
#include "world/map.h"

namespace {

constexpr int DropBlink = 80;
constexpr int DropDepth = 480;

} // namespace

std::optional<MapPoint> NextStartPoint;

void RespawnSetup()
{
    ResetEnemiesForRespawn();
    ResetGimmicks();
    Effects.clear();
    Items.clear();
    Actor& actor = GamePlayer.actor;
    actor.life = PlayerDef.life;
    CancelActiveEvent();
    GamePlayer.weapon = WeaponNone;
    GamePlayer.weaponUses = 0;
    actor.blinkTimer = 0;
    // A set start point wins over the checkpoint and serves once: after the reset, the next
    // respawn uses the checkpoint again. With neither a start point nor a valid checkpoint index,
    // the player stays where it was.
    if (NextStartPoint) {
        actor.x = NextStartPoint->x;
        actor.y = NextStartPoint->y;
        NextStartPoint.reset();
    } else if (CurrentCheckpoint >= 0 && CurrentCheckpoint < static_cast<int>(Stage.checkpoints.size())) {
        const Checkpoint& point = Stage.checkpoints[static_cast<size_t>(CurrentCheckpoint)];
        actor.x = point.x;
        actor.y = point.y;
    }
    // Must follow the placing above, as the camera is aimed at the new position.
    FollowCameraWithEvents(actor.x, actor.y);
}

void RespawnDrop()
{
    Actor& actor = GamePlayer.actor;
    actor.currentMotion = MotionStanding;
    actor.requestedMotion = 0;
    actor.facing = FacingRight;
    actor.blinkTimer = DropBlink;
    // Tries a fall of 480 and lets the collision push take back the excess: from moveY 0, a pushY
    // of 380 leaves the player 100 lower. Only the vertical push is applied.
    actor.moveY += DropDepth;
    int pushX = 0;
    int pushY = 0;
    MapCollision(PlayerDef, actor, pushX, pushY);
    actor.y = actor.y + actor.moveY - pushY;
}
