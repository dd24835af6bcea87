// The autopilot's command line.
#pragma once

#include <string>

#include "autopilot_run.h"
#include "scratch_game.h"

struct AutopilotOptions {
    std::string gameDir;
    std::string outFile;
    std::string stateFile;
    // Both names are kept for the script header; their defaults must agree with the goal and mode
    // set in `attempt`.
    std::string goalName = "clear";
    std::string modeName = "stages";
    int storyProgress = -1;  // -1: keep the game directory's SaveData.dat
    int attempts = 40;
    bool verify = true;
    AttemptConfig attempt;
    // Filled by main after parsing, not by the parser.
    SavedFiles saved;
};

bool ParseAutopilotArguments(int argc, char** argv, AutopilotOptions& options, std::string& error);

extern const char* const AutopilotUsage;
