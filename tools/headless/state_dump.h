// The game state as JSON, for tests and tools that watch a headless run.
#pragma once

#include <string>

#include "platform/platform.h"

// The controller as the run left it, noted before the platform shuts down.
struct ControllerState {
    bool connected = false;
    ControllerFamily family = ControllerFamily::Xbox;
    bool usedLast = false;
    RumbleNews rumbles;
};
ControllerState CurrentControllerState();

// One JSON object with the frame count, the exit code and the game's state.
std::string GameStateJson(int frame, int exitCode, const ControllerState& controller = {});
