// Start-up loading of the action stage's shared resources, in the game's
// order: system pictures and the stage count, effect kinds, the player, the
// enemies, system sounds, item pictures and stage-object kinds.
#include "stage/action_resources.h"

#include <filesystem>

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/events.h"
#include "actors/items.h"
#include "actors/player.h"
#include "actors/stage_objects.h"
#include "core/data_files.h"
#include "core/file_list.h"
#include "core/game_state.h"
#include "core/picture_cells.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/kind_graphics.h"
#include "stage/stage_loading.h"

std::string ActionResourceError;

namespace {

// The mask pictures of the player and of each enemy kind, asked for at
// start-up and not yet measured into their boxes.
bool ActorMasksWaiting = false;
ActorMaskPictures PlayerMasks;
std::vector<ActorMaskPictures> EnemyMasks;

void ForgetUnmeasuredMasks()
{
    ForgetActorMasks(PlayerMasks);
    for (const ActorMaskPictures& masks : EnemyMasks) ForgetActorMasks(masks);
    PlayerMasks = ActorMaskPictures{};
    EnemyMasks.clear();
    ActorMasksWaiting = false;
}

constexpr int SystemSoundBuffers = 3;
constexpr const char* SystemSoundPaths[SystemSoundCount] = {
    "sound/touchGround.mp3", "sound/playerDamage.mp3", "sound/playerDown1.mp3", "sound/playerDown2.mp3",
    "sound/emerge.mp3",      "sound/getWepon.mp3",     "sound/getItem.mp3",
};
constexpr const char* ItemPicturePaths[ItemKindCount] = {
    "graphic/Item/LifeRecover.png", "graphic/Item/Muteki.png", "graphic/Item/HeatVulcan.png",
    "graphic/Item/FlameEdge.png",
};

// Stages are "data/ActStage0.dat", "data/ActStage1.dat", ... without gaps: the
// count stops at the first missing number, even if later numbers exist.
int CountStageFiles()
{
    int count = 0;
    while (!ListFiles(StageFilePath(count)).empty()) ++count;
    return count;
}

void LoadSystemPictures()
{
    ActionPictures& p = SystemPictures;
    p.ready = LoadPicture("graphic/system/Ready.bmp");
    p.pause = LoadPicture("graphic/system/pouse.png");
    p.messageBoard = LoadPicture("graphic/system/messageBoad.bmp");
    for (int i = 0; i < 3; ++i) p.life[i] = LoadPicture("graphic/system/StatusLife" + std::to_string(i + 1) + ".bmp");
    int width = 0;
    PictureSize(p.life[0], width, p.gaugeHeight);
    p.gaugeUnit = width / 10;
    p.gameOver = LoadPicture("graphic/system/GameOver.bmp");
    p.stageClear = LoadPicture("graphic/system/StageClear.bmp");
    const std::vector<int> labels = LoadPictureDivided("graphic/system/Bonus.bmp", 4, 1, 4);
    for (size_t i = 0; i < labels.size() && i < 4; ++i) p.bonus[i] = labels[i];
    StageCount = CountStageFiles();
    Items.reserve(20);
    Enemies.reserve(20);
    EffectKinds.reserve(20);
    StageEvents.reserve(10);
    Gimmicks.reserve(20);
}

// The player file's last actor is the player; of it the game keeps the side,
// motions, geometry, life and traits.
bool LoadPlayer(std::string& error)
{
    std::vector<ActorDef> actors;
    std::vector<ActorMaskPictures> masks;
    if (!LoadActorGraphics(true, actors, masks, error)) return false;
    PlayerDef = ActorDef{};
    for (size_t i = 0; i + 1 < masks.size(); ++i) ForgetActorMasks(masks[i]);
    if (!masks.empty()) PlayerMasks = masks.back();
    if (actors.empty()) {
        if (StageCount == 0) return true;
        error = "data/ActPlayer.dat: no player definition, but there are stages to play";
        return false;
    }
    ActorDef& last = actors.back();
    PlayerDef.enemySide = last.enemySide;
    PlayerDef.motions = std::move(last.motions);
    PlayerDef.halfWidth = last.halfWidth;
    PlayerDef.halfHeight = last.halfHeight;
    PlayerDef.baseWidth = last.baseWidth;
    PlayerDef.baseHeight = last.baseHeight;
    PlayerDef.life = last.life;
    PlayerDef.traitFlags = last.traitFlags;
    return true;
}

void LoadSoundsAndItems()
{
    for (int i = 0; i < SystemSoundCount; ++i) SystemSounds[i] = LoadSound(SystemSoundPaths[i], SystemSoundBuffers);
    for (int i = 0; i < ItemKindCount; ++i) ItemPictures[static_cast<size_t>(i)] = LoadPicture(ItemPicturePaths[i]);
}

// A game without stages may leave the action files out; one with stages
// cannot be played without any of them, so their absence stops start-up
// rather than a stage that can never be cleared.
bool ActionFilesPresent(std::string& error)
{
    if (StageCount == 0) return true;
    for (const char* path : {"data/ActPlayer.dat", "data/ActEnemy.dat", "data/ActEffect.dat", "data/ActGimmick.dat",
                             "data/ActGimmickMove.dat"}) {
        std::error_code ignored;
        if (!std::filesystem::exists(DataFilePath(path), ignored)) {
            error = std::string(path) + ": missing, but there are stages to play";
            return false;
        }
    }
    return true;
}

// Every stage file is read once now, so a broken one stops start-up with its
// name instead of playing later as a stage without a floor.
bool StagesReadable(std::string& error)
{
    for (int stage = 0; stage < StageCount; ++stage) {
        StageDef def;
        if (!ReadDefinitionFile(StageFilePath(stage), def, error)) return false;
    }
    return true;
}

// Each shared definition file that is there reads whole.
bool DefinitionFilesReadable(std::string& error)
{
    ActorFile actors;
    EffectFile effects;
    GimmickFile gimmicks;
    GimmickMoveFile moves;
    const auto readable = [&error](const char* path, auto& file) {
        std::error_code ignored;
        return !std::filesystem::exists(path, ignored) || ReadDefinitionFile(path, file, error);
    };
    return readable("data/ActPlayer.dat", actors) && readable("data/ActEnemy.dat", actors) &&
           readable("data/ActEffect.dat", effects) && readable("data/ActGimmick.dat", gimmicks) &&
           readable("data/ActGimmickMove.dat", moves);
}

void ReleaseFrames(const std::vector<int>& handles)
{
    for (int handle : handles) ReleasePicture(handle);
}

// The pictures the definitions loaded, before they are loaded again.
void ReleaseDefinitionPictures()
{
    for (const EffectDef& kind : EffectKinds) ReleaseFrames(kind.frameHandles);
    for (const GimmickDef& kind : GimmickKinds) ReleasePicture(kind.pictureHandle);
    for (const MotionDef& motion : PlayerDef.motions) ReleaseFrames(motion.frameHandles);
    for (const ActorDef& enemy : EnemyDefs) {
        for (const MotionDef& motion : enemy.motions) ReleaseFrames(motion.frameHandles);
    }
}

bool LoadAll(std::string& error)
{
    ForgetUnmeasuredMasks();
    LoadSystemPictures();
    if (!ActionFilesPresent(error)) return false;
    if (!LoadEffectKinds(error)) return false;
    if (!LoadPlayer(error)) return false;
    if (!LoadActorGraphics(false, EnemyDefs, EnemyMasks, error)) return false;
    ActorMasksWaiting = true;
    LoadSoundsAndItems();
    return LoadGimmickKinds(error) && StagesReadable(error);
}

} // namespace

namespace {

// One actor's boxes, unless they are in already or, without `wait`, a picture
// is still decoding.
void MeasureWaitingActor(ActorDef& actor, ActorMaskPictures& masks, bool wait)
{
    if (masks.measured || (!wait && !ActorMasksReady(masks))) return;
    MeasureActorMasks(actor, masks);
    masks = ActorMaskPictures{};
    masks.measured = true;
}

void MeasureWaitingActors(bool wait)
{
    if (!ActorMasksWaiting) return;
    MeasureWaitingActor(PlayerDef, PlayerMasks, wait);
    bool all = PlayerMasks.measured;
    for (size_t i = 0; i < EnemyMasks.size() && i < EnemyDefs.size(); ++i) {
        MeasureWaitingActor(EnemyDefs[i], EnemyMasks[i], wait);
        all = all && EnemyMasks[i].measured;
    }
    if (!all) return;
    PlayerMasks = ActorMaskPictures{};
    EnemyMasks.clear();
    ActorMasksWaiting = false;
}

} // namespace

void MeasureActorBoxes() { MeasureWaitingActors(true); }

void MeasureDecodedActorBoxes() { MeasureWaitingActors(false); }

bool ReloadActionDefinitions(std::string& error)
{
    if (!ActionFilesPresent(error) || !DefinitionFilesReadable(error) || !StagesReadable(error)) return false;
    ReleaseDefinitionPictures();
    ForgetUnmeasuredMasks();
    if (!LoadEffectKinds(error) || !LoadPlayer(error) || !LoadActorGraphics(false, EnemyDefs, EnemyMasks, error)) {
        return false;
    }
    ActorMasksWaiting = true;
    return LoadGimmickKinds(error);
}

bool LoadActionResources()
{
    ResetForNewGame();
    ActionResourceError.clear();
    // Start-up reports the reason and stops.
    return LoadAll(ActionResourceError);
}
