/*
 * Turns the game's global variables into one block of JSON text. CurrentControllerState collects
 * the controller part from the platform's query functions, and GameStateJson receives that as a
 * parameter, along with the frame and exit code, while it reads the rest straight from the game's
 * globals. Keeping the two apart lets the controller be noted at one moment and the text be made
 * at a later one.
 */
#include "state_dump.h"

#include "command_line.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "adventure/scenario_player.h"
#include "app/title_demo.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "stage/action_flow.h"
#include "platform/platform.h"
#include "world/map.h"

#include <nlohmann/json.hpp>

// The braces fill ControllerState by position, so these four calls must stay in the order of its
// fields: connected, family, usedLast, rumbles.
ControllerState CurrentControllerState()
{
    return {ControllerConnected(), CurrentControllerFamily(), ControllerUsedLast(), RumblesTaken()};
}

std::string GameStateJson(int frame, int exitCode, const ControllerState& controller)
{
    // ordered_json keeps the keys in the order of the assignments below, where plain
    // nlohmann::json would sort them by name.
    nlohmann::ordered_json state;
    state["frame"] = frame;
    state["exitCode"] = exitCode;
    state["scene"] = Scene;
    state["playMode"] = PlayMode;
    state["stageIndex"] = StageIndex;
    state["stageCount"] = StageCount;
    state["paused"] = Paused;
    state["rankPosition"] = RankPosition;
    state["storyProgress"] = StoryProgress;
    state["difficultyDivisor"] = DifficultyDivisor;
    state["lastScore"] = LastScore;
    state["score"] = Score;
    state["actionState"] = ActionState;
    state["lives"] = GamePlayer.lives;
    state["life"] = GamePlayer.actor.life;
    // The maximum comes from the player's definition, the current life above from the live actor.
    state["maxLife"] = PlayerDef.life;
    state["weapon"] = GamePlayer.weapon;
    state["weaponUses"] = GamePlayer.weaponUses;
    state["playerX"] = GamePlayer.actor.x;
    state["playerY"] = GamePlayer.actor.y;
    state["playerMotion"] = GamePlayer.actor.currentMotion;
    state["scrollX"] = ScrollX;
    state["scrollY"] = ScrollY;
    state["controlLock"] = ControlLock;
    state["remainingTime"] = RemainingTime;
    // Starting from an explicit array makes a stage without enemies give [] instead of null;
    // effects and items do the same.
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const Enemy& enemy : Enemies) {
        // A list of key and value pairs becomes a JSON object. actionCode is the requested motion,
        // whereas playerMotion above is the current one.
        enemies.push_back({{"kind", enemy.kind}, {"x", enemy.actor.x}, {"y", enemy.actor.y},
                           {"life", enemy.actor.life}, {"actionCode", enemy.actor.requestedMotion}});
    }
    state["enemies"] = enemies;
    nlohmann::ordered_json effects = nlohmann::ordered_json::array();
    for (const Effect& effect : Effects) {
        effects.push_back({{"kind", effect.kind}, {"side", effect.side}, {"x", effect.x}, {"y", effect.y}});
    }
    state["effects"] = effects;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Item& item : Items) {
        items.push_back({{"kind", item.kind}, {"x", item.x}, {"y", item.y}});
    }
    state["items"] = items;
    state["adventureStep"] = AdventureStep;
    state["fadeMode"] = FadeMode;
    // Without a controller the value is null, so the default family in ControllerState is not
    // mistaken for a real device. Both branches are wrapped because ?: needs one common type.
    state["controller"] = controller.connected ? nlohmann::ordered_json(ControllerFamilyName(controller.family))
                                               : nlohmann::ordered_json(nullptr);
    state["controllerUsedLast"] = controller.usedLast;
    state["rumbles"] = controller.rumbles.count;
    state["lastRumbleStrength"] = controller.rumbles.lastStrength;
    state["demo"] = DemoPlaying() ? 1 : 0;
    return state.dump(2) + "\n";
}
