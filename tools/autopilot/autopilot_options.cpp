/*
 * Turns the command line into an AutopilotOptions. The callback given to ParseFlagPairs tries the
 * word flags first and the number flags second, and returns false for a pair that neither accepts.
 * Values are stored as they are met, so a failed parse can leave the options partly changed. The
 * two required paths are checked last, once the pairs have been read.
 */
#include "autopilot_options.h"

#include "command_line.h"

const char* const AutopilotUsage =
    "usage: tessaroon-autopilot --game DIR --out SCRIPT.txt [--goal clear|gameover|enter]\n"
    "                           [--mode stages|story] [--stage ROW] [--story-progress N] [--start-stage N]\n"
    "                           [--seed S] [--frame-ms MS] [--tail FRAMES] [--max-frames N]\n"
    "                           [--attempts N] [--patience FRAMES] [--hurt-limit PERCENT]\n"
    "                           [--no-verify yes] [--state FILE.json]\n";

namespace {

// `value` is written only on success. Both bounds are ints, so a number between them survives the
// cast.
bool ParseNumber(const std::string& text, int low, int high, int& value)
{
    long long number = 0;
    if (!ParseNumberInRange(text, low, high, number)) return false;
    value = static_cast<int>(number);
    return true;
}

bool ParseWord(const std::string& flag, const std::string& value, AutopilotOptions& options)
{
    if (flag == "--game") {
        options.gameDir = value;
    } else if (flag == "--out") {
        options.outFile = value;
    } else if (flag == "--state") {
        options.stateFile = value;
    } else if (flag == "--no-verify") {
        // The value is not looked at; it is there because flags come in pairs.
        options.verify = false;
    } else if (flag == "--goal" && (value == "clear" || value == "gameover" || value == "enter")) {
        // An unknown goal or mode word fails its condition and drops to the final else, so it is
        // refused rather than replaced by a default.
        options.goalName = value;
        options.attempt.goal = value == "clear"      ? AutopilotGoal::Clear
                               : value == "gameover" ? AutopilotGoal::GameOver
                                                     : AutopilotGoal::Enter;
        // The goal also sets the playing style: only gameover plays to lose, while enter plays
        // like clear.
        options.attempt.policy.style = value == "gameover" ? AutopilotStyle::Lose : AutopilotStyle::Clear;
    } else if (flag == "--mode" && (value == "stages" || value == "story")) {
        options.modeName = value;
        options.attempt.policy.mode = value == "story" ? AutopilotMode::Story : AutopilotMode::Stages;
    } else {
        return false;
    }
    return true;
}

bool ParseNumberFlag(const std::string& flag, const std::string& value, AutopilotOptions& options)
{
    int number = 0;
    AttemptConfig& a = options.attempt;
    // The range is part of the condition, so "--stage 100" fails here, matches no later flag and
    // is refused.
    if (flag == "--stage" && ParseNumber(value, 0, 99, number)) {
        a.policy.stageRow = number;
    } else if (flag == "--start-stage" && ParseNumber(value, 1, 99, number)) {
        a.startStage = number;
    } else if (flag == "--story-progress" && ParseNumber(value, 0, 99, number)) {
        // -1 cannot be given here; leaving the flag out is what keeps the existing save.
        options.storyProgress = number;
    } else if (flag == "--seed" && ParseNumber(value, 0, 2147483647, number)) {
        a.seed = static_cast<uint32_t>(number);
    } else if (flag == "--frame-ms" && ParseNumber(value, 1, 1000, number)) {
        a.frameMs = number;
    } else if (flag == "--tail" && ParseNumber(value, 0, 100000, number)) {
        // With a tail of 0, RunAttempt stops on the very frame that reaches the goal.
        a.tailFrames = number;
    } else if (flag == "--max-frames" && ParseNumber(value, 1, 2000000000, number)) {
        a.maxFrames = number;
    } else if (flag == "--patience" && ParseNumber(value, 1, 1000000, number)) {
        a.patienceFrames = number;
    } else if (flag == "--hurt-limit" && ParseNumber(value, 1, 100, number)) {
        // A limit of 1 fails the attempt once life drops below 99 percent before the boss; 100
        // tolerates life down to 0.
        a.hurtLimit = number;
    } else if (flag == "--attempts" && ParseNumber(value, 1, 100000, number)) {
        options.attempts = number;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool ParseAutopilotArguments(int argc, char** argv, AutopilotOptions& options, std::string& error)
{
    const auto take = [&](const std::string& flag, const std::string& value) {
        return ParseWord(flag, value, options) || ParseNumberFlag(flag, value, options);
    };
    if (!ParseFlagPairs(argc, argv, take, error)) return false;
    // An empty value counts as missing.
    if (options.gameDir.empty() || options.outFile.empty()) {
        error = "--game and --out are required";
        return false;
    }
    return true;
}
