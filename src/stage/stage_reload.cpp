#include "stage/stage_reload.h"

#include <algorithm>
#include <filesystem>

#include "actors/events.h"
#include "actors/player_control.h"
#include "core/game_state.h"
#include "core/language_choice.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_resources.h"
#include "stage/sequences.h"
#include "stage/stage_loading.h"
#include "world/action_state.h"
#include "world/map.h"

namespace {

// The in-stage events of story play, when their file is there.
bool EventsReadable(std::string& error)
{
    if (PlayMode != PlayStory) return true;
    const std::string path = LanguageDataPath("data/ActEvent.dat");
    std::error_code ignored;
    EventFile events;
    return !std::filesystem::exists(path, ignored) || ReadDefinitionFile(path, events, error);
}

} // namespace

bool ReloadPlayedStage(std::string& error)
{
    if (Scene != SceneAction || ActionState == ActionLoadStage) {
        error = "no stage is being played";
        return false;
    }
    if (Paused != 0) {
        error = "the game is paused";
        return false;
    }
    StageDef stage;
    if (!ReadDefinitionFile(StageFilePath(CurrentStage), stage, error) || !EventsReadable(error) ||
        !ReloadActionDefinitions(error)) {
        return false;
    }
    ReloadPictureFiles();
    // The checkpoint the player reached, where the map as it is now puts it.
    if (!stage.checkpoints.empty()) {
        const size_t last = stage.checkpoints.size() - 1;
        const Checkpoint& point = stage.checkpoints[std::min(static_cast<size_t>(std::max(CurrentCheckpoint, 0)), last)];
        NextStartPoint = MapPoint{point.x, point.y};
    }
    ControlLock = 0;
    // Whatever sequence was running starts from its beginning when next it comes.
    for (SequenceState* sequence :
         {&StageStartSequence, &ReadySequence, &PlayerDownSequence, &GameOverSequence, &ResultsSequence}) {
        *sequence = SequenceState{};
    }
    BossDefeatedSequence.phase = 0;
    ActionState = ActionLoadStage;
    return true;
}
