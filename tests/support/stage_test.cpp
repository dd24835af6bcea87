/*
 * Gives each stage test an empty directory, a headless platform and freshly reset globals, and
 * undoes the directory and the platform afterwards. The remaining helpers build actors and maps
 * directly in memory, so a test can do without definition files, and read back what was drawn. The
 * stage state is global, so whatever one test leaves behind is cleared by ResetStageGlobals before
 * the next begins.
 */
#include "support/stage_test.h"

#include <filesystem>

#include "actors/bonuses.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "actors/stage_objects.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/resource_registry.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "support/fixture_game.h"
#include "world/map.h"

namespace fs = std::filesystem;

void ResetStageGlobals()
{
    // Runs first so that the values set below hold whatever this call assigns.
    ResetGameState();
    Stage = StageDef{};
    ScrollX = 0;
    ScrollY = 0;
    CurrentCheckpoint = 0;
    GamePlayer = Player{};
    PlayerDef = ActorDef{};
    EnemyDefs.clear();
    Enemies.clear();
    Gimmicks.clear();
    GimmickKinds.clear();
    GimmickMoves.clear();
    Effects.clear();
    EffectKinds.clear();
    Items.clear();
    ActionState = Playing;
    ControlLock = 0;
    DifficultyDivisor = 2;
    PlayMode = PlayStagesOnly;
    NoDamageBonus = 5000;
    Input = InputMasks{};
    ResetButtonMapping();
    for (int& value : SystemValues) value = 0;
    Resources = ResourceRegistry{};
}

void StageTest::SetUp()
{
    // Saved before the first assertion, because TearDown runs even when SetUp stops early and
    // needs a directory to return to.
    previousDirectory = fs::current_path().string();
    directory = MakeTempDir("stage");
    ASSERT_FALSE(directory.empty());
    fs::current_path(directory);
    fs::create_directories("data");
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    ASSERT_TRUE(PlatformStart(config));
    ResetStageGlobals();
}

void StageTest::TearDown()
{
    PlatformShutdown();
    // Leaves the temporary directory before it is deleted.
    fs::current_path(previousDirectory);
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

// Makes an actor whose motions each have a single frame lasting 1, with the same box for hitting
// and being hit. Each per-frame list gets one entry, so frame 0 is valid in all of them.
ActorDef BoxActor(int width, int height, Rectangle body, int motions)
{
    ActorDef def;
    def.baseWidth = width;
    def.baseHeight = height;
    def.halfWidth = width / 2;
    def.halfHeight = height / 2;
    def.bodyBox = body;
    def.life = 30;
    def.motions.resize(static_cast<size_t>(motions));
    for (MotionDef& motion : def.motions) {
        motion.frameHandles = {-1};
        motion.frameTimes = {1};
        motion.moveSteps = {MoveStep{}};
        motion.hitBoxes = {body};
        motion.weakBoxes = {body};
        motion.frameOffsetY = 0;
    }
    return def;
}

TileLayer EmptyLayer(int columns, int rows)
{
    return TileLayer(static_cast<size_t>(columns), std::vector<int32_t>(static_cast<size_t>(rows), 0));
}

// Replaces the layers, collision entries and limits set here and leaves other Stage fields alone.
// The scroll limits are clamped at 0 because a map smaller than the screen would otherwise give a
// negative one.
void MakeOpenStage(int columns, int rows)
{
    Stage.mainLayer = EmptyLayer(columns, rows);
    Stage.backLayer = EmptyLayer(columns, rows);
    Stage.frontLayer = EmptyLayer(columns, rows);
    Stage.tileCollision = {TileCollisionEntry{}, TileCollisionEntry{0, 0, 32, 32, 0.0}};
    Stage.maxScrollX = std::max(0, columns * 32 - ScreenWidth);
    Stage.maxScrollY = std::max(0, rows * 32 - ScreenHeight);
    Stage.playerLimitX = columns * 32;
}

void DrawAndPresent(const std::function<void()>& draw)
{
    ClearScreen();
    draw();
    PresentScreen();
}

// Reads the presented picture, so drawing must have gone through DrawAndPresent or PresentScreen
// first. The result is packed by MakeColour and can be compared with its values.
unsigned PixelColour(int x, int y)
{
    int r = 0, g = 0, b = 0;
    PresentedPixel(x, y, r, g, b);
    return MakeColour(r, g, b);
}
