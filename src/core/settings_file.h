// "Settings.json": the player's choices that the fixed-size saved files have no
// room for, beside them (see SavedDataPath). Config.dat keeps its own layout.
//
// The file is JSON so a player can read and edit it. Keys the game does not
// know (written by a newer version, or by hand) are kept when it writes the
// file again. A missing file means every choice is left to its default; a
// damaged file or a value out of range gives the default too, with one warning
// on stderr.
#pragma once

#include <optional>
#include <string>

#include "core/language.h"

inline constexpr const char* SettingsFileName = "Settings.json";

struct PlayerSettings {
    std::optional<Language> language;  // empty: the command line or the locale decides
};

extern PlayerSettings Settings;

// Reads the file into Settings (defaults first).
void LoadSettings();
// Writes Settings, with the unknown keys last read, atomically. False (and one
// warning) when it could not be written.
bool WriteSettings();

// The file's text to settings and back. Parsing gives the defaults for what is
// missing or wrong, and says what was wrong in `warning` (empty when nothing).
// `kept` receives the whole object so unknown keys survive a rewrite.
PlayerSettings ParseSettingsText(const std::string& text, std::string& warning, std::string& kept);
std::string FormatSettingsText(const PlayerSettings& settings, const std::string& kept);
