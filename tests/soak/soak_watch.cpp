#include "soak/soak_watch.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/events.h"
#include "actors/items.h"
#include "actors/stage_objects.h"
#include "adventure/scenario_player.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/action_flow.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header does not ship with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own count: freed blocks waiting in quarantine are not in use.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks in the heap's arenas and the large ones malloc maps by themselves:
    // where a block of a given size lands moves with what was freed before it, so
    // either figure alone jumps by whole music tracks between two equal moments.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::string ActionSceneName()
{
    if (Paused != 0) return "pause";
    switch (ActionState) {
    case Playing: return "stage";
    case PlayerDown: return "player down";
    case Ready: return "ready";
    case GameOver: return "game over";
    case BossDefeated: return "boss defeated";
    case StageResults: return "results";
    case StageStart: return "stage start";
    case EventControl: return "in-stage event";
    default: return "action state " + std::to_string(ActionState);
    }
}

} // namespace

SoakSample TakeSoakSample()
{
    SoakSample sample;
    sample.enemies = Enemies.size();
    sample.effects = Effects.size();
    sample.items = Items.size();
    sample.stageObjects = Gimmicks.size();
    sample.events = StageEvents.size();
    const PlatformResourceCounts platform = CountPlatformResources();
    sample.pictureHandles = static_cast<size_t>(platform.pictureHandles);
    sample.pictureSources = static_cast<size_t>(platform.pictureSources);
    sample.textures = static_cast<size_t>(platform.textures);
    sample.textureBytes = platform.textureBytes;
    sample.sounds = static_cast<size_t>(platform.sounds);
    sample.mixerChannels = platform.mixerChannels;
    sample.heapBytes = HeapInUse();
    return sample;
}

std::string CurrentSceneName()
{
    switch (Scene) {
    case SceneTitle:
        if (PlayMode == PlayHighScores) return "high scores";
        if (PlayMode == PlayConfiguration) return "configuration";
        return "title";
    case SceneAction: return ActionSceneName();
    case SceneAdventure:
        if (PlayMode != PlayStory) return "stages-only start";
        return AdventureStep == AdventureStageSelect ? "stage select" : "scenario";
    case SceneEnding: return "ending";
    default: return "scene " + std::to_string(Scene);
    }
}
