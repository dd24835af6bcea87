// Appearance points turning into live enemies as the camera brings them on
// screen, and the boss music that a boss's arrival starts.
#include <algorithm>

#include "actors/enemies.h"
#include "actors/stage_music.h"
#include "core/clock.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/map.h"

std::vector<ActorDef> EnemyDefs;
std::vector<Enemy> Enemies;

const ActorDef& EnemyDefOf(const Enemy& enemy) { return EnemyDefs[enemy.kind]; }

bool IsBossKind(int kind)
{
    return std::find(Stage.BossList.begin(), Stage.BossList.end(), kind) != Stage.BossList.end();
}

void ResetEnemiesForRespawn()
{
    Enemies.clear();
    for (AppearancePoint& point : Stage.appearancePoints) {
        point.spawned = 0;
    }
}

namespace {

constexpr int ScatterOffScreen = 100;

bool PointOnScreen(int px, int py)
{
    return px - ScrollX >= 0 && px - ScrollX < ScreenWidth && py - ScrollY >= 0 && py - ScrollY < ScreenHeight &&
           InWorld(px, py);
}

// Chance points roll in every frame they could produce, but only the 60-frame
// tick in play lets a success through.
bool EnemyComesNow(const AppearancePoint& point)
{
    if (point.probability >= 100) {
        return true;
    }
    int roll = RandomUpTo(99);
    return roll < point.probability && SystemValues[SysTick60] == 1 && ActionState == Playing;
}

int ScatterOffset(const AppearancePoint& point, const ActorDef& def)
{
    if (point.randomWidth == ScatterOffScreen) {
        return -ScreenWidth - def.baseWidth;
    }
    int tiles = RandomUpTo(point.randomWidth);
    int side = RandomUpTo(1);
    return (side == 1 ? -tiles : tiles) * TileSize;
}

void StartBossMusic()
{
    StopSound(StageMusicHandle(MusicStage));
    int boss = StageMusicHandle(MusicBoss);
    if (!SoundPlaying(boss)) {
        PlaySound(boss, true);
    }
}

void Appear(AppearancePoint& point, int px, int py)
{
    const ActorDef& def = EnemyDefs[point.kind];
    point.spawned += 1;
    Enemy enemy;
    enemy.kind = point.kind;
    enemy.actor.life = def.life;
    enemy.actor.x = px + ScatterOffset(point, def);
    enemy.actor.y = py;
    enemy.cooldowns.assign(def.behaviours.size(), 0);
    enemy.actor.requestedMotion = point.probability >= 100 ? ActionPlaced : ActionAppeared;
    if (IsBossKind(point.kind)) {
        StartBossMusic();
    }
    Enemies.push_back(std::move(enemy));
}

}  // namespace

void RunEnemyAppearance()
{
    for (AppearancePoint& point : Stage.appearancePoints) {
        int px = point.tileX * TileSize;
        int py = point.tileY * TileSize;
        // A point naming a kind the enemy file lacks would have nothing to
        // build; it stays dormant.
        if (point.kind < 0 || point.kind >= static_cast<int>(EnemyDefs.size())) {
            continue;
        }
        if (!PointOnScreen(px, py) || point.spawned >= point.maxCount) {
            continue;
        }
        if (EnemyComesNow(point)) {
            Appear(point, px, py);
        }
    }
}
