// The game state as JSON, for tests and tools that watch a headless run.
#pragma once

#include <string>

// One JSON object with the frame count, the exit code and the game's state.
std::string GameStateJson(int frame, int exitCode);
