// Loading a stage at its start. The previous stage's map chips are released
// and its lists emptied first, so nothing of it survives into the new one.
#include "stage/stage_loading.h"

#include <iostream>

#include "actors/bonuses.h"
#include "actors/events.h"
#include "actors/player.h"
#include "actors/stage_music.h"
#include "actors/stage_objects.h"
#include "core/data_files.h"
#include "core/game_state.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_resources.h"
#include "stage/stage_pictures.h"
#include "stage/stage_tables.h"
#include "world/action_state.h"
#include "world/map.h"

namespace {

constexpr int MusicBuffers = 3;

void ForgetPreviousStage()
{
    for (int handle : Stage.mapChipHandles) ReleasePicture(handle);
    Stage.mapChipHandles.clear();
    Stage.mainLayer.clear();
    Stage.frontLayer.clear();
    Stage.backLayer.clear();
    Stage.tileCollision.clear();
    Stage.checkpoints.clear();
    Stage.appearancePoints.clear();
    Stage.objectPlacements.clear();
    Stage.BossList.clear();
    Gimmicks.clear();
}

void LoadMusic(int stage)
{
    const std::string base = "sound/music/stage" + std::to_string(stage);
    // The previous stage's tracks go, as its map chips do.
    for (int handle : Stage.musicHandles) ReleaseSound(handle);
    Stage.musicHandles.assign(2, -1);
    Stage.musicHandles[MusicStage] = LoadMusicSound(base + ".mp3", MusicBuffers);
    Stage.musicHandles[MusicBoss] = LoadMusicSound(base + "Boss" + ".mp3", MusicBuffers);
}

} // namespace

std::string StageFilePath(int stage) { return DataFilePath("data/ActStage" + std::to_string(stage) + ".dat"); }

void LoadStage(int stage)
{
    LoadTitleCards(stage);
    std::string error;
    if (!ReadDefinitionFile(StageFilePath(stage), Stage, error)) {
        // The stage plays empty rather than with the previous stage's map.
        std::cerr << "Tessaroon: " << error << "\n";
    }
    LoadMusic(stage);
    SetUpStageBonuses(StageTableEntry(StageClearBonusTable, stage));
    LoadMapChips(stage);
    CreateStageGimmicks(Stage.objectPlacements);
    CurrentCheckpoint = 0;
}

void StageStartLoading()
{
    MeasureActorBoxes();
    CurrentStage = StageIndex;
    ForgetPreviousStage();
    LoadStage(CurrentStage);
    LoadBackground(CurrentStage);
    if (PlayMode == PlayStory) LoadStageEvents();
    PlayerDef.life = StageTableEntry(StageMaxLifeTable, CurrentStage);
    GamePlayer.actor.x = 0;
    GamePlayer.actor.y = 0;
    ScrollX = 0;
    ScrollY = 0;
}
