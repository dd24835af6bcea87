// "Settings.json": the player's choices that the fixed-size saved files have no
// room for, beside them (see SavedDataPath). Config.dat keeps its own layout.
//
// The file is JSON so a player can read and edit it. Keys the game does not
// know (written by a newer version, or by hand) are kept when it writes the
// file again. A missing file means every choice is at its default; a damaged
// file, or a value out of range or of the wrong kind, gives the default for
// what is wrong, with one warning on stderr.
#pragma once

#include "core/settings_text.h"

inline constexpr const char* SettingsFileName = "Settings.json";

extern PlayerSettings Settings;

// Reads the file into Settings (defaults first).
void LoadSettings();
// Writes Settings, with the unknown keys last read, atomically. False (and one
// warning) when it could not be written.
bool WriteSettings();
