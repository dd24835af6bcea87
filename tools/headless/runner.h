// tessaroon-headless: the real game without a window, driven by a script.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_at.h"
#include "core/language.h"
#include "platform/platform.h"

struct HeadlessOptions {
    std::string gameDir;
    int frames = 0;
    unsigned seed = 1;
    int frameMs = 16;
    std::string inputFile;                              // empty: nothing pressed
    std::vector<std::pair<int, std::string>> shots;     // frame, PNG path
    std::string stateFile;                              // empty: no state written
    bool blendEveryPicture = false;                     // --pictures blended
    std::optional<Language> language;                   // --lang; empty: the saved choice, else Japanese
    std::string replayFile;                             // --replay: play this recorded run and check it
    std::string recordFile;                             // --record: keep each finished run here
    StartAt start;                                      // --stage / --story-stage N, --at X,Y
    std::optional<ControllerFamily> controller;         // --controller: a virtual one plugged in
    bool unmappedController = false;                    // --controller unmapped
    std::string devSource;                              // --dev-source: the script's f5 compiles it and reloads
    std::vector<std::string> modDirs;                   // --mod DIR, repeatable, absolute
};

// Parses the command line. False with `error` on bad arguments.
bool ParseHeadlessArguments(int argc, char** argv, HeadlessOptions& options, std::string& error);

// Runs the game for options.frames frames or until it ends; returns the game's
// exit code (0 when the frames ran out).
int RunHeadless(const HeadlessOptions& options);

extern const char* const HeadlessUsage;
