// The controller mapping files a player can drop in, so a controller SDL does
// not know by itself works: "gamecontrollerdb.txt" (SDL's community format)
// beside the saved files, the same name in the game's folder, and the file
// the environment variable SDL_GAMECONTROLLERCONFIG_FILE names. Later files
// win where two map one controller.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

inline constexpr const char* ControllerMappingFileName = "gamecontrollerdb.txt";

// The paths looked at, in order, each once (the saved files' folder is the
// game's folder when no other is set).
std::vector<std::string> ControllerMappingPaths(const std::string& savedFilesPath, const char* environmentPath);

// The files of those paths that can be read, with their text.
std::vector<ControllerMappingText> ReadControllerMappingFiles();
