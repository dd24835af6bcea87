#include "stage/action_resources.h"

#include "app/game_state.h"
#include "app/file_list.h"

#include <string>

namespace {

// Stages are "data/ActStage0.dat", "data/ActStage1.dat", ... without gaps: the
// count stops at the first missing number, even if later numbers exist.
int CountStageFiles()
{
    int count = 0;
    while (!ListFiles("data/ActStage" + std::to_string(count) + ".dat").empty()) ++count;
    return count;
}

} // namespace

ActionPictures SystemPictures;
int SystemSounds[SystemSoundCount] = {-1, -1, -1, -1, -1, -1, -1};
std::vector<ActorDef> EnemyDefs;
std::string ActionResourceError;

bool LoadActionResources()
{
    ResetForNewGame();
    StageCount = CountStageFiles();
    return true;
}
