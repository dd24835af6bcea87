// The text of "Settings.json": the player's choices as JSON, and back.
//
// Parsing never fails: what is missing or wrong takes its default and is named
// in one warning. The whole object read is handed back, so keys the game does
// not know (written by a newer version, or by hand) survive a rewrite.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"

// One name per bit of the button mask, 0x1 (down) to 0x2000: how the settings
// file names the bits whose keys and controller buttons it keeps.
inline constexpr int ControlSlotCount = 14;
inline constexpr const char* ControlSlotNames[ControlSlotCount] = {
    "down", "left", "right", "up", "A", "B", "C", "X", "Y", "Z", "L", "R", "11", "12",
};

// A mod the player has seen on the settings screen: its id and whether it plays.
struct ModChoice {
    std::string id;
    bool enabled = false;
    bool operator==(const ModChoice&) const = default;
};

struct PlayerSettings {
    std::optional<Language> language;  // empty: the command line or the locale decides
    int musicLevel = 8;                // 0..10, 0 silent
    int effectsLevel = 8;              // 0..10
    int windowScale = 0;               // 1..4; 0: the largest that fits the desktop
    bool fullscreen = false;
    bool fitFullscreen = true;         // false: the largest whole-number scale
    bool muteUnfocused = true;         // silent while the window is in the background
    int autoAdvance = 0;               // story pages turn by themselves: 0 off, 1 slow, 2 normal, 3 fast
    bool titleDemo = true;             // the title plays a demo when left alone
    int runTimer = 0;                  // the status line's timer: 0 off, 1 the stage's time, 2 the run's
    int rumbleLevel = 6;               // controller rumble: 0 off .. 10 full
    // Key and controller button names per bit ("" for none). Empty arrays:
    // the platform's defaults.
    std::optional<std::array<std::string, ControlSlotCount>> keys;
    std::optional<std::array<std::string, ControlSlotCount>> padButtons;
    // The mods in the order they lie over the game, earliest first.
    std::vector<ModChoice> mods;
};

// The file's text to settings and back. Parsing gives the defaults for what is
// missing or wrong, and says what was wrong in `warning` (empty when nothing).
// `kept` receives the whole object so unknown keys survive a rewrite.
PlayerSettings ParseSettingsText(const std::string& text, std::string& warning, std::string& kept);
std::string FormatSettingsText(const PlayerSettings& settings, const std::string& kept);
