/*
 * Turns the start flags into a `StartAt` and later into the game state the first frame runs from.
 * `TakeStartArgument` handles one flag at a time, `CheckStartAt` judges the combination once all
 * are in, and `BeginAt` applies it when `StageCount` is known. Stage 0 stands for no request
 * throughout.
 */
#include "app/start_at.h"

#include "actors/player_control.h"
#include "adventure/scenario_player.h"
#include "core/game_state.h"

#include <charconv>

StartAt RunStart;

namespace {

constexpr int HighestStageNumber = 99;
constexpr int FarthestPoint = 1 << 20;  // pixels; far beyond any stage

// The whole range must be digits: "12x" stops early and an empty range doesn't parse, so both are
// refused. `value` may already be overwritten when the range check fails.
bool WholeNumber(const char* begin, const char* end, int low, int high, int& value)
{
    auto [stop, failed] = std::from_chars(begin, end, value);
    return failed == std::errc() && stop == end && value >= low && value <= high;
}

} // namespace

bool IsStartFlag(const std::string& flag) { return flag == "--stage" || flag == "--story-stage" || flag == "--at"; }

bool TakeStartArgument(const std::string& flag, const std::string& value, StartAt& start, std::string& error)
{
    if (flag == "--at") {
        const size_t comma = value.find(',');
        int x = 0;
        int y = 0;
        // The split is at the first comma, so "1,2,3" fails on "2,3". Locals keep `start`
        // untouched unless both halves are good.
        if (comma == std::string::npos || !WholeNumber(value.data(), value.data() + comma, 0, FarthestPoint, x) ||
            !WholeNumber(value.data() + comma + 1, value.data() + value.size(), 0, FarthestPoint, y)) {
            error = "--at takes a map point in pixels as X,Y, not \"" + value + "\"";
            return false;
        }
        start.x = x;
        start.y = y;
        return true;
    }
    if (start.stage != 0) {
        error = "--stage and --story-stage ask for one start between them";
        return false;
    }
    if (!WholeNumber(value.data(), value.data() + value.size(), 1, HighestStageNumber, start.stage)) {
        // A number such as 120 has been stored by now; back to 0, it can't pass for a request.
        start.stage = 0;
        error = flag + " takes a stage number from 1 to " + std::to_string(HighestStageNumber) + ", not \"" + value + "\"";
        return false;
    }
    start.story = flag == "--story-stage";
    return true;
}

bool CheckStartAt(const StartAt& start, std::string& error)
{
    // Checked apart from the parsing so that --at may come before the stage flag.
    if (!start.x || start.stage != 0) return true;
    error = "--at needs --stage or --story-stage";
    return false;
}

bool BeginAt(const StartAt& start, std::string& error)
{
    if (start.stage == 0) return true;
    if (start.stage > StageCount) {
        error = "stage " + std::to_string(start.stage) + " asked for, but the game has " +
                std::to_string(StageCount) + " stages";
        return false;
    }
    // Stages count from 1 for the player and from 0 here: stage 3 is index 2.
    StageIndex = start.stage - 1;
    PlayMode = start.story ? PlayStory : PlayStagesOnly;
    if (start.story) {
        Scene = SceneAdventure;
        AdventureStep = AdventureLoadScenario;
    } else {
        Scene = SceneAction;
    }
    if (start.x && start.y) NextStartPoint = MapPoint{*start.x, *start.y};
    return true;
}
