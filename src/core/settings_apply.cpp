/*
 * Combines the saved settings with the command line's overrides and hands the result to the
 * platform. The overrides are merged at the moment of use and never copied into Settings, so
 * writing the settings does not store them.
 */
#include "core/settings_apply.h"

#include <cstdio>

#include "core/control_binding.h"

RunOverrides CommandLineOverrides;

DisplayChoice DisplayFromSettings(const PlayerSettings& settings, const RunOverrides& overrides)
{
    DisplayChoice choice;
    choice.windowScale = overrides.windowScale.value_or(settings.windowScale);
    choice.fullscreen = overrides.fullscreen.value_or(settings.fullscreen);
    choice.fitFullscreen = settings.fitFullscreen;
    return choice;
}

void ApplySettings()
{
    const bool mute = CommandLineOverrides.mute;
    // Muting passes zeros but leaves the levels in Settings as they were.
    SetSoundLevels(mute ? 0 : Settings.musicLevel, mute ? 0 : Settings.effectsLevel);
    SetDisplayChoice(DisplayFromSettings(Settings, CommandLineOverrides));
    std::string unknown;
    SetControlMap(ControlMapFromSettings(Settings, unknown));
    static bool warned = false;  // once a run: the screen applies the settings again and again
    if (!unknown.empty() && !warned) {
        warned = true;
        std::fprintf(stderr, "Tessaroon: warning: %s: unknown key or button names (%s) leave their buttons unbound\n",
                     SettingsFileName, unknown.c_str());
    }
}

void KeepFullscreenChoice()
{
    Settings.fullscreen = CurrentDisplayChoice().fullscreen;
    // Without this, an override from the command line would undo the player's switch at the next
    // ApplySettings.
    CommandLineOverrides.fullscreen.reset();
    WriteSettings();
}
