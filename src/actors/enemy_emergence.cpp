/*
 * Brings a new enemy from its appearance point into play. Walking kinds are first dropped onto the
 * floor, while flying ones stay at their height. A placed enemy then gets an ordinary motion
 * number at once; any other passes through ActionEmerging, with blinkTimer counting the frames
 * until it is handed over.
 */
#include "actors/enemy_emergence.h"

#include "actors/map_collision.h"
#include "actors/motion_step.h"
#include "actors/system_assets.h"
#include "platform/platform.h"
#include "world/map.h"

namespace {

constexpr int PlacementDrop = 480;

int CurrentFrameHandle(const ActorDef& def, const Actor& actor)
{
    if (actor.currentMotion < 0 || actor.currentMotion >= static_cast<int>(def.motions.size())) {
        return -1;
    }
    const std::vector<int>& frames = def.motions[actor.currentMotion].frameHandles;
    if (actor.frameIndex < 0 || actor.frameIndex >= static_cast<int>(frames.size())) {
        return -1;
    }
    return frames[actor.frameIndex];
}

}  // namespace

void PlaceNewEnemy(Enemy& enemy)
{
    const ActorDef& def = EnemyDefOf(enemy);
    Actor& actor = enemy.actor;
    if (def.flying == 0) {
        actor.moveY = PlacementDrop;
        int pushX = 0;
        int pushY = 0;
        MapCollision(def, actor, pushX, pushY);
        // The push back out of the floor shortens the drop: a pushY of 384 leaves 96 pixels. pushX
        // is ignored, so the enemy lands straight below.
        actor.moveY -= pushY;
        actor.y += actor.moveY;
    }
    StepMotion(actor.currentMotion, def, actor);
    if (actor.requestedMotion == ActionPlaced) {
        actor.requestedMotion = actor.currentMotion;
    } else {
        PlaySystemSound(SoundEmerge);
        actor.blinkTimer = EmergeFrames;
        actor.requestedMotion = ActionEmerging;
    }
}

void RunEmergence(Enemy& enemy)
{
    const ActorDef& def = EnemyDefOf(enemy);
    Actor& actor = enemy.actor;
    if (actor.blinkTimer >= 1) {
        double ratio = actor.blinkTimer / static_cast<double>(EmergeFrames);
        // The bottom edge stays fixed while the top rises. For a height of 96, counter 30 gives y
        // + 96, 15 gives y + 48 and 1 gives y + 3.
        int top = actor.y + static_cast<int>(def.baseHeight * ratio);
        DrawPictureStretched(actor.x - ScrollX, top - ScrollY, actor.x + def.baseWidth - ScrollX,
                             actor.y + def.baseHeight - ScrollY, CurrentFrameHandle(def, actor), true);
        actor.blinkTimer -= 1;
        return;
    }
    actor.requestedMotion = actor.currentMotion;
    StepMotion(actor.currentMotion, def, actor);
}
