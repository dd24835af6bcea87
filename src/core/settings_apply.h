// Putting the player's settings into effect: sound levels, the window, the
// controls and the language, with what the command line asked for this run on
// top of them.
#pragma once

#include <optional>

#include "core/settings_file.h"
#include "platform/platform.h"

// Asked on the command line for one run, never written to the settings file.
// A value the player then changes on the settings screen stops being overridden.
struct RunOverrides {
    std::optional<bool> fullscreen;   // --fullscreen, --window
    std::optional<int> windowScale;   // --window-scale N
    bool mute = false;                // --mute
};
extern RunOverrides CommandLineOverrides;

// How the window shows the game under `settings` and `overrides`.
DisplayChoice DisplayFromSettings(const PlayerSettings& settings, const RunOverrides& overrides);

// F11 or Alt+Enter switched fullscreen: the next start shows the game the same
// way, so the settings keep what the window shows now.
void KeepFullscreenChoice();

// Applies Settings (and the overrides) to the platform: levels, display, controls.
// A key name in the file that the platform does not know gives one warning.
void ApplySettings();
