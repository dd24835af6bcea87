/*
 * Builds the world in which the actor and stage tests run, from plain boxes without pictures or
 * sounds. The game keeps its state in globals, so SetUp starts the headless platform and then
 * resets or refills those globals before each test, and TearDown shuts the platform down. Tests
 * then register an enemy kind, place live enemies of it by the returned index, and move time on
 * with Tick.
 */
#include "support/action_world.h"

#include "actors/bonuses.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/events.h"
#include "actors/items.h"
#include "actors/player.h"
#include "actors/stage_objects.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "stage/sequences.h"
#include "world/map.h"

// The single motion has one frame, no picture (handle -1) and a zero move step, so it adds no
// movement of its own. Half sizes are whole-number divisions, so odd sizes round down. The side is
// 0 for the player's definition and 1 for enemies in these tests.
ActorDef BoxActor(int width, int height, int enemySide)
{
    ActorDef def;
    def.enemySide = enemySide;
    def.baseWidth = width;
    def.baseHeight = height;
    def.halfWidth = width / 2;
    def.halfHeight = height / 2;
    def.bodyBox = {0, 0, width, height};
    def.life = 30;
    MotionDef motion;
    motion.frameHandles = {-1};
    motion.frameTimes = {1};
    motion.hitBoxes = {{0, 0, width, height}};
    motion.weakBoxes = motion.hitBoxes;
    motion.moveSteps = {{0, 0}};
    def.motions = {motion};
    return def;
}

EffectDef BoxEffect(int size, int power, int hitInterval, int frameCount, bool hitBox)
{
    EffectDef def;
    def.frameHandles.assign(frameCount, -1);
    // One box per frame keeps this list as long as the frame list. Without a hit box the entries
    // are zero-sized, not absent.
    def.hitBoxes.assign(frameCount, hitBox ? Rectangle{0, 0, size, size} : Rectangle{});
    def.frameTime = 1;
    def.power = power;
    def.hitInterval = hitInterval;
    def.frameWidth = size;
    def.frameHeight = size;
    def.halfWidth = size / 2;
    def.halfHeight = size / 2;
    def.soundIndex = -1;
    def.loopSoundIndex = -1;
    return def;
}

namespace {

// Layers are indexed by column first, then row. The map is 40 * 32 = 1280 by 15 * 32 = 480 pixels,
// which leaves 1280 - 640 = 640 to scroll sideways and nothing vertically. Tile 0 has an empty
// collision entry and tile 1 fills its whole square, so the floor's top is at FloorRow * 32 = 384.
StageDef FlatStage()
{
    StageDef stage;
    const int columns = 40;
    const int rows = 15;
    stage.mainLayer.assign(columns, std::vector<int32_t>(rows, 0));
    for (auto& column : stage.mainLayer) {
        column[FloorRow] = 1;
        column[FloorRow + 1] = 1;
    }
    stage.backLayer = stage.mainLayer;
    stage.frontLayer = stage.mainLayer;
    stage.tileCollision = {TileCollisionEntry{}, TileCollisionEntry{0, 0, 32, 32, 0.0}};
    stage.mapWidth = columns * 32;
    stage.mapHeight = rows * 32;
    stage.maxScrollX = columns * 32 - 640;
    stage.maxScrollY = 0;
    stage.playerLimitX = columns * 32 - 32;
    // The player's box is 64 high, so a top edge of 384 - 64 = 320 puts its feet on the floor.
    stage.checkpoints = {{64, FloorY - 64}};
    stage.musicHandles = {-1, -1};
    return stage;
}

}  // namespace

void ActionWorld::SetUp()
{
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    ASSERT_TRUE(PlatformStart(config));
    ResetGameState();
    ResetClock();
    ResetFade();
    ResetSequences();
    Stage = FlatStage();
    ScrollX = 0;
    ScrollY = 0;
    EnemyDefs.clear();
    Enemies.clear();
    Effects.clear();
    // Effect kinds 0 to 7 exist with no power, so code under test can spawn them without doing
    // damage. Tests that need a stronger one replace an entry.
    EffectKinds.assign(8, BoxEffect(16, 0, 0));
    Items.clear();
    Gimmicks.clear();
    GimmickKinds.clear();
    GimmickMoves.clear();
    StageEvents.clear();
    CancelActiveEvent();
    DialogueHistory = MessageHistory{};
    // The definition must be set before the player, whose starting life is read from it just
    // below.
    PlayerDef = BoxActor(32, 64, 0);
    GamePlayer = Player{};
    GamePlayer.actor.life = PlayerDef.life;
    PlacePlayer(64, FloorY - 64);
    ActionState = Playing;
    ControlLock = 0;
    DifficultyDivisor = 2;
    Score = 0;
    CurrentStage = 0;
    RemainingTime = 400000;
}

void ActionWorld::TearDown() { PlatformShutdown(); }

int ActionWorld::AddEnemyKind(const ActorDef& def)
{
    EnemyDefs.push_back(def);
    return static_cast<int>(EnemyDefs.size()) - 1;
}

// The kind must be an index from AddEnemyKind, since it is used unchecked. The enemy gets its
// kind's full life and one zeroed cooldown per behaviour. The returned index holds only until an
// earlier enemy is removed from the list.
int ActionWorld::AddEnemy(int kind, int x, int y)
{
    Enemy enemy;
    enemy.kind = kind;
    enemy.actor.x = x;
    enemy.actor.y = y;
    enemy.actor.life = EnemyDefs[kind].life;
    enemy.cooldowns.assign(EnemyDefs[kind].behaviours.size(), 0);
    Enemies.push_back(enemy);
    return static_cast<int>(Enemies.size()) - 1;
}

void ActionWorld::PlacePlayer(int x, int y)
{
    GamePlayer.actor.x = x;
    GamePlayer.actor.y = y;
    GamePlayer.actor.contactFlags = 2;
}

void ActionWorld::Tick(int ms)
{
    // The wait comes first so that the clock update measures it as this frame's elapsed time.
    SleepMs(ms);
    UpdateClock();
}
