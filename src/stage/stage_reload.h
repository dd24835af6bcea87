// A developer's reload of the stage being played: its map, the definitions of
// everything in it and every picture are read again from the game's files, and
// the stage starts over at the checkpoint the player last reached, with the
// score and lives kept. Files that do not read change nothing.
#pragma once

#include <string>

// False, with `error` (plain English, for the developer), when no stage is
// being played or a file does not read; the stage then plays on untouched.
bool ReloadPlayedStage(std::string& error);
