// A small game directory for tests: just enough for start-up and the frame
// loop to run without the bundled game.
#pragma once

#include "platform/platform.h"

#include <string>

// Writes the fixture game into `dir` (created if missing): the common file table
// naming a face, a background and a stand picture and one sound effect (missing
// on purpose, so a failed load is part of the fixture), the fade picture and the
// ending picture, and the title family's pictures (title, menu items, high-score
// heading, cursor, configuration background). No stage files: the stage count is 0. False on failure.
bool MakeFixtureGame(const std::string& dir);

// A fresh temporary directory under the system's temp directory.
std::string MakeTempDir(const std::string& name);

// Enters `dir` and starts the game afresh on the headless
// backend. Returns StartGame's result.
int StartHeadlessGame(const std::string& dir, unsigned seed = 1);

// Runs one frame with this input. Returns RunFrame's result.
bool RunFrameWith(int mask, bool escape = false);
