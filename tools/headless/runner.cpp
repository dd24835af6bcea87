/*
 * Turns the command line into HeadlessOptions and plays the game from them, frame by frame, with
 * input from a script or a recorded replay. The script is read first, then the game's directory is
 * entered, the replay is checked, the run's settings are stored in globals, and only then is the
 * game started. Each pass of the loop sets the input, runs one frame and saves the pictures asked
 * for. The state file and the exit code follow once the loop is over.
 */
#include "runner.h"

#include "app/dev_reload.h"
#include "app/game.h"
#include "app/game_location.h"
#include "app/replay_session.h"
#include "core/replay_file.h"
#include "core/mod_set.h"
#include "core/replay_store.h"
#include "command_line.h"
#include "input_script.h"
#include "state_dump.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

const char* const HeadlessUsage =
    "usage: tessaroon-headless [--game DIR] --frames N [--seed S] [--input FILE] [--frame-ms MS]\n"
    "                          [--shot FRAME:FILE.png]... [--state FILE.json] [--pictures cheapest|blended]\n"
    "                          [--lang ja|en] [--record FILE.tsr] [--stage N | --story-stage N] [--at X,Y]\n"
    "                          [--controller xbox|playstation|nintendo|unmapped] [--dev-source DIR]\n"
    "                          [--mod DIR]...\n"
    "       tessaroon-headless [--game DIR] --replay FILE.tsr [--shot FRAME:FILE.png]... [--state FILE.json]\n"
    "Without --game it plays what `tessaroon` would: the game in the working directory, else the\n"
    "installed one with its saved files in $XDG_DATA_HOME/tessaroon.\n"
    "The language is --lang's, else the one saved on the options screen, else Japanese: unlike\n"
    "`tessaroon` the runner leaves the locale out, so a run plays the same on every machine.\n"
    "--record keeps each Arcade or Story run as a replay (the last one wins); --replay plays one\n"
    "back and exits 0 only when the run ended as recorded, 1 when it did not or cannot be played.\n"
    "--stage N starts stage N (from 1) at once in arcade play, --story-stage N story play at stage N's\n"
    "scene; --at X,Y puts the player first at map pixel X,Y, as `tessaroon` does.\n"
    "--controller plugs in a virtual game controller of that family, whose buttons the input script\n"
    "presses with pad-a, pad-b, pad-start, ...; \"unmapped\" is one SDL knows only through a mapping file.\n"
    "--dev-source DIR plays as `tessaroon --dev-source DIR`: the input script's word f5 (\"120 f5\")\n"
    "presses the reload key, which compiles DIR's sources (a mod's when DIR holds a mod.json) into a\n"
    "scratch folder laid over the game, never into the game's own folder, and reloads the stage.\n"
    "--mod DIR plays the mod in DIR over the game (again for more, the last on top), as `tessaroon` does.\n";

namespace {

// Output and script paths are taken relative to where the runner was started,
// not to the game directory it moves into.
std::string Absolute(const std::string& path)
{
    // An empty path stays empty, because RunHeadless reads that as "not given".
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// One "--flag value" pair into `options`; false when it is not one of ours.
bool TakeHeadlessArgument(const std::string& flag, const std::string& value, HeadlessOptions& options,
                          bool& haveFrames, std::string& error)
{
    // Shared by the numeric flags below. A number out of range makes its whole condition false, so
    // the pair drops to the last branch and ParseFlagPairs reports it as a bad argument.
    long long number = 0;
    if (flag == "--game") {
        options.gameDir = value;
    } else if (flag == "--frames" && ParseNumberInRange(value, 0, 2000000000, number)) {
        options.frames = static_cast<int>(number);
        haveFrames = true;
    } else if (flag == "--seed" && ParseNumberInRange(value, 0, 4294967295LL, number)) {
        options.seed = static_cast<unsigned>(number);
    } else if (flag == "--frame-ms" && ParseNumberInRange(value, 1, 1000, number)) {
        options.frameMs = static_cast<int>(number);
    } else if (flag == "--pictures" && (value == "cheapest" || value == "blended")) {
        options.blendEveryPicture = value == "blended";
    } else if (flag == "--lang") {
        Language language;
        if (!ParseLanguageCode(value, language)) {
            error = "--lang takes ja or en, not \"" + value + "\"";
            return false;
        }
        options.language = language;
    } else if (flag == "--controller") {
        ControllerFamily family;
        // "unmapped" is tested first since it is not a family name, and it sets a flag of its own.
        if (value == "unmapped") {
            options.unmappedController = true;
        } else if (ParseControllerFamily(value, family)) {
            options.controller = family;
        } else {
            error = "--controller takes xbox, playstation, nintendo or unmapped, not \"" + value + "\"";
            return false;
        }
    } else if (flag == "--replay") {
        options.replayFile = Absolute(value);
    } else if (flag == "--record") {
        options.recordFile = Absolute(value);
    } else if (IsStartFlag(flag)) {
        return TakeStartArgument(flag, value, options.start, error);
    } else if (flag == "--dev-source") {
        options.devSource = Absolute(value);
    } else if (flag == "--mod") {
        // Each --mod adds to the list in the order given, while a repeated --record or --state
        // replaces the earlier value.
        options.modDirs.push_back(Absolute(value));
    } else if (flag == "--input") {
        options.inputFile = Absolute(value);
    } else if (flag == "--state") {
        options.stateFile = Absolute(value);
    } else if (flag == "--shot") {
        // Split at the first colon, so the file name may hold others: "120:a:b.png" is frame 120
        // and "a:b.png". A missing colon, an empty file name or a bad frame number is refused.
        const size_t colon = value.find(':');
        if (colon == std::string::npos || colon + 1 == value.size() ||
            !ParseNumberInRange(value.substr(0, colon), 0, 2000000000, number)) {
            error = "--shot takes FRAME:FILE.png, not \"" + value + "\"";
            return false;
        }
        options.shots.emplace_back(static_cast<int>(number), Absolute(value.substr(colon + 1)));
    } else {
        return false;
    }
    return true;
}

// Returns the exit code as well as printing, so a caller can report and leave in one statement.
int RefuseReplay(const std::string& path, const std::string& why)
{
    std::cerr << "tessaroon-headless: " << path << ": cannot play this replay: " << why << "\n";
    return 1;
}

} // namespace

bool ParseHeadlessArguments(int argc, char** argv, HeadlessOptions& options, std::string& error)
{
    // Kept apart from options.frames because 0 is a permitted frame count and could not show
    // whether the flag was given.
    bool haveFrames = false;
    const auto take = [&](const std::string& flag, const std::string& value) {
        return TakeHeadlessArgument(flag, value, options, haveFrames, error);
    };
    if (!ParseFlagPairs(argc, argv, take, error)) return false;
    // A replay brings its own input and length, so the flags that would set these are refused
    // rather than silently ignored.
    if (!options.replayFile.empty() && (haveFrames || !options.inputFile.empty() || !options.recordFile.empty() ||
                                        options.start.stage != 0)) {
        error = "--replay plays the recorded frames from where they began: it takes no --frames, --input, "
                "--record, --stage or --story-stage";
        return false;
    }
    if (!haveFrames && options.replayFile.empty()) {
        error = "--frames is required";
        return false;
    }
    // Comes after all pairs are taken, so the start options are judged together whatever order
    // they were typed in.
    return CheckStartAt(options.start, error);
}

// Leaves with 2 when the script or the game's location cannot be used and, through RefuseReplay,
// with 1 when the replay cannot be read or does not fit; in all these cases StartGame has not been
// called.
int RunHeadless(const HeadlessOptions& options)
{
    // Stays empty without --input, and InputAtFrame then answers with nothing pressed on every
    // frame.
    InputScript script;
    if (!options.inputFile.empty()) {
        std::string text;
        std::string error;
        if (!ReadText(options.inputFile, text)) {
            std::cerr << "tessaroon-headless: cannot read " << options.inputFile << "\n";
            return 2;
        }
        if (!ParseInputScript(text, script, error)) {
            std::cerr << "tessaroon-headless: " << options.inputFile << ": " << error << "\n";
            return 2;
        }
        // Either kind of virtual controller will do; without one, a script's pad- buttons would
        // have nothing to act on.
        if (UsesController(script) && !options.controller && !options.unmappedController) {
            std::cerr << "tessaroon-headless: " << options.inputFile << ": pad- buttons need --controller\n";
            return 2;
        }
    }
    // A game named on the command line keeps its saved files beside it, as the
    // tests and tools expect; otherwise the game is found as `tessaroon` finds it.
    GameLocation location{options.gameDir, ""};
    std::string error;
    // The search runs only without --game; otherwise the location set above stands.
    if (options.gameDir.empty() && !FindGameLocation(CurrentGameLocationInputs(), location, error)) {
        std::cerr << "tessaroon-headless: " << error << "\n";
        return 2;
    }
    if (!UseGameLocation(location, error)) {
        std::cerr << "tessaroon-headless: " << error << "\n";
        return 2;
    }

    Replay replay;
    // The path was made absolute while parsing, so it still points to the right file after the
    // move into the game's directory.
    if (!options.replayFile.empty() && !ReadReplayFile(options.replayFile, replay, error)) {
        return RefuseReplay(options.replayFile, error);
    }

    // Checked in the game's directory, with the mods it will play, before anything of the game starts.
    Mods.runDirs = options.modDirs;
    if (!options.replayFile.empty()) ChooseMods();
    // An empty string means the replay fits; otherwise the text is kept in `error` and becomes the
    // reason printed.
    if (!options.replayFile.empty() && !(error = ReplayMismatch(replay)).empty()) {
        return RefuseReplay(options.replayFile, error);
    }

    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.randomSeed = options.seed;
    config.headlessFrameMs = options.frameMs;
    config.blendEveryPicture = options.blendEveryPicture;
    config.virtualController = options.controller;
    config.virtualUnmappedController = options.unmappedController;

    // The language, the start and the development run reach the game through these globals rather
    // than the config, so they are filled in before StartGame is called.
    RunLanguage = LanguageRequest{options.language, false};
    RunStart = options.start;
    RunDev = DevRun{!options.devSource.empty(), options.devSource,
                    options.devSource.empty() ? "" : FindContentCompiler()};
    int exitCode = StartGame(config);
    int frame = 0;
    int frames = options.frames;
    std::string replayFailure;
    ControllerState controller;
    // Playback and recording are set up only once the game has started in order, and before its
    // first frame runs.
    if (exitCode == ExitOrderly && !options.replayFile.empty()) {
        StartPlayback(replay);
        // The recording decides the length, as --frames is refused together with --replay.
        frames = static_cast<int>(replay.frames.size());
    }
    if (exitCode == ExitOrderly && !options.recordFile.empty()) RecordRunsIntoFile(options.recordFile);
    if (exitCode == ExitOrderly) {
        InputCursor cursor;
        bool running = true;
        // Ends at the frame limit, or earlier when the game stops or a restart for changed mods
        // does not succeed.
        while (running && frame < frames) {
            const ScriptedFrameInput input = InputAtFrame(script, cursor, frame);
            SetScriptedInput(input.mask, input.escape);
            SetScriptedPadButtons(input.padButtons);
            // The line stays in force on later frames with `reload` still set, so the frame is
            // compared as well: "120 f5" presses the key at 120 and not again at 121.
            if (input.reload && input.frame == frame) SetScriptedWindowNews(WindowNews{.reloadAsked = true});
            // && keeps the restart from being tried after the frame on which the game stopped.
            running = RunFrame() && RestartForChangedMods(config) == ExitOrderly;
            // Taken after the frame has run, so frame 0 shows the first frame's result. A picture
            // that cannot be written is reported, but neither stops the run nor changes the exit
            // code.
            for (const auto& [shotFrame, path] : options.shots) {
                if (shotFrame == frame && !SavePresentedScreen(path)) {
                    std::cerr << "tessaroon-headless: cannot write " << path << "\n";
                }
            }
            // Also counts the frame that ended the game, so afterwards `frame` is the number of
            // frames run.
            ++frame;
        }
        // The playback's outcome and the controller's state are read before EndGame closes the
        // game, and kept for the report and the state file.
        if (PlaybackRunning() && !PlaybackMatched()) {
            replayFailure = "the run went another way than recorded (it ended after frame " + std::to_string(frame) +
                            " of " + std::to_string(replay.frames.size()) + " in another state)";
        }
        controller = CurrentControllerState();
        exitCode = EndGame();
    }
    // Written even when the game did not start; the dump then shows frame 0, the start's exit code
    // and a default controller state.
    if (!options.stateFile.empty()) {
        std::ofstream out(options.stateFile, std::ios::binary);
        out << GameStateJson(frame, exitCode, controller);
        if (!out) std::cerr << "tessaroon-headless: cannot write " << options.stateFile << "\n";
    }
    if (!options.replayFile.empty()) {
        // The recorded run's own ending (Escape, quit) is not this check's result.
        return replayFailure.empty() ? 0 : RefuseReplay(options.replayFile, replayFailure);
    }
    return exitCode;
}
