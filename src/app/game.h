// Floor 6 of src/ (app, the shell on top): includes every scene; within src/ only main.cpp includes it.
// The game from start-up to shutdown: the host programs (the game and the
// headless runner) start it, run frames until it ends, and shut it down.
#pragma once

#include <optional>
#include <string>

#include "core/language.h"
#include "platform/platform.h"

enum ExitCode : int {
    ExitOrderly = 0,
    ExitBadData = 1,         // a definition file the game cannot do without is missing or broken
    ExitUsage = 2,           // the command line asks for what the game cannot do
    ExitPlatformFailed = -1, // the window, audio or input could not be set up
};

// Which language a run starts in: the one asked for (the command line's), else
// the player's saved choice, else the locale's when the host follows it (the
// game in its window does), else Japanese. Hosts that must play the same on
// every machine (the headless runner, the tests) leave the locale out.
struct LanguageRequest {
    std::optional<Language> asked;
    bool followLocale = false;
};
extern LanguageRequest RunLanguage;

// Reads the settings and lays the mods they choose (and the command line's)
// over the game's files, as StartGame does first: for checking a replay
// against the game it will play on before the game starts.
void ChooseMods();

// Initialises the platform and loads everything, in the game's start-up order.
// Returns ExitOrderly when the frame loop can begin; otherwise the exit code
// (the platform is already shut down then).
int StartGame(const PlatformConfig& config);

// One pass of the frame loop. False once the loop has ended (Escape, the
// menu's quit item, the window closed).
bool RunFrame();

// At the title menu, when the settings now choose another set of mods than the
// one playing: starts the game again with the new set (the window opens anew).
// ExitOrderly when nothing had to change or the new start went well; else the
// exit code of the failed start (the platform is already shut down then).
int RestartForChangedMods(const PlatformConfig& config);

// Shuts the platform down and returns the exit code of an orderly end.
int EndGame();

// StartGame, frames until the end, EndGame; with a replay file, watching that
// replay first (one that cannot be played is a message and ExitBadData).
int RunGame(const PlatformConfig& config, const std::string& replayFile = "");
