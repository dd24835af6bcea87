// Where the game's data files ("data/ActStage1.dat", ...) are read from: the
// latest mod in use that replaces the file (its language version first, then
// its shared one), else the game's own file. Pictures and sounds find their
// mod versions the same way through the resource files.
#pragma once

#include <string>

// The file to read for the game's data path `path`: a mod's file, or `path`.
std::string DataFilePath(const std::string& path);
