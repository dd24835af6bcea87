/*
 * Brings the game headless into its last stage and keeps that stage crowded while frames are
 * counted. StartBusyStage steps frames until play begins, adds the appearance points and warms up
 * through RunBusyFrame, so it must succeed before a caller measures with RunBusyFrame. Each busy
 * frame refills life, time and crowd, sets the input, runs the game and then adds to the caller's
 * counts. All of it works on the game's own globals.
 */
#include "busy_stage.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "world/map.h"

#include <algorithm>

namespace {

constexpr int CrowdSize = 24;
constexpr int EffectFloor = 32;
constexpr int BossLife = 1000000000;
constexpr int TileSize = 32;
constexpr int ReachPlayFrames = 3000;

// Drives both the button pattern and the burst positions; it runs on through the warm-up into the
// measured frames.
int BusyFrame = 0;

// One appearance point per enemy kind, spread over the screen around the
// player; each produces only when the crowd has room (see TopUpCrowd).
void AddCrowdPoints()
{
    const int kinds = static_cast<int>(EnemyDefs.size());
    for (int kind = 0; kind < kinds; ++kind) {
        AppearancePoint point;
        point.kind = kind;
        point.probability = 100;
        // Columns 2 to 18 from the scroll position: kinds 0 to 4 land on 2, 7, 12, 17 and 5.
        point.tileX = ScrollX / TileSize + 2 + (kind * 5) % 17;
        point.tileY = ScrollY / TileSize + 3;
        Stage.appearancePoints.push_back(point);
    }
}

void TopUpCrowd()
{
    const bool room = static_cast<int>(Enemies.size()) < CrowdSize;
    // A limit one above the spawned count lets each point produce once more; an equal limit stops
    // it. Room is checked once for all points, so the crowd can pass CrowdSize.
    for (AppearancePoint& point : Stage.appearancePoints) point.maxCount = point.spawned + (room ? 1 : 0);
    for (Enemy& enemy : Enemies) {
        if (IsBossKind(enemy.kind) && enemy.actor.life > 0) enemy.actor.life = BossLife;
    }
    // One burst for every four effects missing: with 20 present, i takes 20, 24 and 28.
    for (int i = static_cast<int>(Effects.size()); i < EffectFloor; i += 4) {
        SpawnEffectAt(GamePlayer.actor.x - 200 + (BusyFrame * 37 + i * 29) % 400, GamePlayer.actor.y - 40, EffectBurst);
    }
}

// The player stands and swings: attack on, off, and the special now and then.
int BusyInput()
{
    if (BusyFrame % 40 == 0) return ButtonC;
    return BusyFrame % 8 < 4 ? ButtonA : 0;
}

} // namespace

bool StartBusyStage(bool drawing, bool blendEveryPicture)
{
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.headlessDrawing = drawing;
    config.blendEveryPicture = blendEveryPicture;
    ResetGameState();
    if (StartGame(config) != ExitOrderly) return false;
    Scene = SceneAction;
    PlayMode = PlayStagesOnly;
    StageIndex = std::max(StageCount - 1, 0);
    ResetForNewGame();
    // ResetForNewGame runs between the two assignments, so this one settles the stage.
    StageIndex = std::max(StageCount - 1, 0);
    for (int frame = 0; frame < ReachPlayFrames && ActionState != Playing; ++frame) {
        SetScriptedInput(0, false);
        RunFrame();
    }
    if (ActionState != Playing) return false;
    AddCrowdPoints();
    // Let the crowd gather before anything is measured.
    BusyCounts warmUp;
    for (int frame = 0; frame < 240; ++frame) {
        if (!RunBusyFrame(warmUp)) return false;
    }
    return true;
}

bool RunBusyFrame(BusyCounts& counts)
{
    GamePlayer.actor.life = PlayerDef.life;
    RemainingTime = std::max(RemainingTime, 100000);
    TopUpCrowd();
    SetScriptedInput(BusyInput(), false);
    ++BusyFrame;
    const bool running = RunFrame();
    counts.enemies += static_cast<long>(Enemies.size());
    counts.effects += static_cast<long>(Effects.size());
    counts.bossFrames += std::any_of(Enemies.begin(), Enemies.end(), [](const Enemy& e) { return IsBossKind(e.kind); });
    counts.playingFrames += ActionState == Playing ? 1 : 0;
    ++counts.frames;
    return running;
}
