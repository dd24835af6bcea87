// tessaroon-autopilot: plays the real game headless with a sensible player's
// buttons and writes what it pressed as an input script that
// tessaroon-headless replays frame for frame (see README.md).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "attempt_process.h"
#include "command_line.h"
#include "autopilot_options.h"
#include "run_search.h"
#include "script_writer.h"

namespace fs = std::filesystem;

namespace {

// Builds the header lines for the script. The replay command carries the seed, frame length, frame
// count and start stage, since a replay with other values need not follow the recording.
std::vector<std::string> ScriptHeader(const AutopilotOptions& options, const SearchOutcome& outcome)
{
    const AttemptResult& r = outcome.best;
    // Frame figures of -1 mean the event was not seen. "--stage" is printed only for a start stage
    // above 0, as 0 means starting from the title.
    std::vector<std::string> header = {
        "Recorded by tessaroon-autopilot; replay with",
        "  tessaroon-headless --game GAME --seed " + std::to_string(options.attempt.seed) + " --frame-ms " +
            std::to_string(options.attempt.frameMs) + " --frames " + std::to_string(r.masks.size()) +
            (options.attempt.startStage > 0 ? " --stage " + std::to_string(options.attempt.startStage) : "") +
            " --input THIS_FILE",
        "goal " + options.goalName + ", mode " + options.modeName + ", stage row " +
            std::to_string(options.attempt.policy.stageRow) + ", story progress " +
            std::to_string(options.storyProgress),
        "first play frame " + std::to_string(r.firstPlayFrame) + ", boss seen " + std::to_string(r.bossFrame) +
            ", boss down " + std::to_string(r.bossDownFrame) + ", goal " + std::to_string(r.clearFrame) +
            ", lives lost " + std::to_string(r.livesLost) + ", score " + std::to_string(r.score) + ", attempts " +
            std::to_string(outcome.attempts),
    };
    return header;
}

// Binary mode keeps line ends exactly as they are in `text`.
bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The written script must read back as the masks pressed, and the runner must
// end its replay in the very state the autopilot's own run ended in.
bool VerifyReplay(const AutopilotOptions& options, const AttemptResult& r, const std::string& scriptText)
{
    std::string error;
    // Comparing whole vectors catches both a wrong mask and a wrong number of frames; `error` adds
    // the reader's reason if it gave one.
    if (MasksFromScript(scriptText, static_cast<int>(r.masks.size()), error) != r.masks) {
        std::cerr << "tessaroon-autopilot: the script does not read back as recorded " << error << "\n";
        return false;
    }
    HeadlessOptions replay;
    replay.gameDir = options.attempt.gameDir;
    replay.frames = static_cast<int>(r.masks.size());
    replay.seed = options.attempt.seed;
    replay.frameMs = options.attempt.frameMs;
    replay.start.stage = options.attempt.startStage;
    // Absolute, so the name still holds if the child moves to another working directory, as
    // RunAttempt does.
    replay.inputFile = fs::absolute(options.outFile).string();
    // Placed beside the game copy inside the scratch root, so the clean-up at the end of main
    // removes it.
    replay.stateFile = (fs::path(options.attempt.gameDir).parent_path() / "replay-state.json").string();
    // The replay uses the same game copy as the attempts, so the saved files must be put back to
    // their starting contents first, or it could begin from different progress.
    RestoreSavedFiles(options.attempt.gameDir, options.saved);
    std::string state;
    // The returned code is not needed: if the child dies, `state` stays empty and cannot match the
    // recorded JSON.
    ReplayInChild(replay, state);
    if (state != r.finalState) {
        // Both states are kept next to the script, outside the scratch directory, so they outlive
        // the run and can be compared.
        WriteFile(options.outFile + ".recorded.json", r.finalState);
        WriteFile(options.outFile + ".replayed.json", state);
        std::cerr << "tessaroon-autopilot: the replay ended elsewhere than the recording; compare "
                  << options.outFile << ".recorded.json and .replayed.json\n";
        return false;
    }
    return true;
}

} // namespace

// Returns 0 on success, 1 when the goal was not reached or the replay did not match, and 2 for bad
// arguments, a scratch copy that could not be made or a script that could not be written.
int main(int argc, char** argv)
{
    if (AsksForHelp(argc, argv)) {
        std::cout << AutopilotUsage;
        return 0;
    }
    AutopilotOptions options;
    std::string error;
    if (!ParseAutopilotArguments(argc, argv, options, error)) {
        std::cerr << "tessaroon-autopilot: " << error << "\n" << AutopilotUsage;
        return 2;
    }
    // The process id keeps autopilots running at the same time out of each other's scratch
    // directories.
    const fs::path scratchRoot = fs::temp_directory_path() / ("tessaroon-autopilot-" + std::to_string(getpid()));
    options.attempt.gameDir = (scratchRoot / "game").string();
    // Read from the user's own game directory before any attempt runs; the search and the replay
    // check both start from this copy.
    options.saved = ReadSavedFiles(options.gameDir, options.storyProgress);
    if (!LinkScratchGame(options.gameDir, options.attempt.gameDir, error)) {
        std::cerr << "tessaroon-autopilot: " << error << "\n";
        return 2;
    }
    const SearchOutcome outcome = SearchForRun(options.attempt, options.attempts, options.saved, std::cerr);
    const AttemptResult& r = outcome.best;
    // `r` refers into `outcome`, which must stay alive until the last report below.
    const std::string text = FormatInputScript(r.masks, ScriptHeader(options, outcome));
    int code = 0;
    // The script is written before anything else is judged, because the replay check reads it from
    // disk and an unsuccessful search still leaves its furthest run. Only a run that reached its
    // goal is verified.
    if (!WriteFile(options.outFile, text)) {
        std::cerr << "tessaroon-autopilot: cannot write " << options.outFile << "\n";
        code = 2;
    } else if (!r.reached) {
        std::cerr << "tessaroon-autopilot: goal not reached in " << outcome.attempts
                  << " attempts; the furthest run is written\n";
        code = 1;
    } else if (options.verify && !VerifyReplay(options, r, text)) {
        code = 1;
    }
    // Written whatever the outcome, so a run that fell short can be examined too.
    if (!options.stateFile.empty()) WriteFile(options.stateFile, r.finalState);
    std::cout << "frames " << r.masks.size() << ", first play " << r.firstPlayFrame << ", boss seen " << r.bossFrame
              << ", boss down " << r.bossDownFrame << ", goal " << r.clearFrame << ", lives lost " << r.livesLost
              << ", score " << r.score << ", attempts " << outcome.attempts << "\n";
    // The error_code form does not throw on a file system error, so trouble in clearing up cannot
    // replace the exit code.
    std::error_code ignored;
    fs::remove_all(scratchRoot, ignored);
    return code;
}
