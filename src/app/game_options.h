// The game's command line: what a player may ask of `tessaroon` before it opens
// its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/start_at.h"
#include "core/language.h"

struct GameOptions {
    std::string gameDir;   // empty: the game is found as usual (working directory, then installed)
    std::optional<Language> language;  // empty: the saved choice, else the locale
    std::optional<bool> fullscreen;    // --fullscreen / --window; empty: the saved choice
    std::optional<int> windowScale;    // --window-scale 1..4; empty: the saved choice
    bool mute = false;                 // --mute: no music or effects this run
    std::string replayFile;            // --replay FILE: watch this replay first
    StartAt start;                     // --stage / --story-stage N, --at X,Y: where play begins
    bool dev = false;                  // --dev: F5 reloads the stage being played
    std::string devSource;             // --dev-source DIR: F5 compiles these sources first (implies --dev)
    std::vector<std::string> modDirs;  // --mod DIR, repeatable: mods for this run, the last on top
};

enum class GameOptionsResult {
    Play,      // go on and play with the options
    Help,      // print the usage and exit 0
    Version,   // print the name and version and exit 0
    Invalid,   // print `error` and the usage hint and exit 2
};

extern const char* const GameUsage;

// Reads the arguments after the program name.
GameOptionsResult ParseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error);
