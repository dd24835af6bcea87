// Fuzzes the reader of "Settings.json". Any text gives settings (the defaults
// for what is wrong); what is written from them reads back to the same
// settings, with the unknown keys kept.
#include "core/settings_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool Same(const PlayerSettings& a, const PlayerSettings& b)
{
    return a.language == b.language && a.musicLevel == b.musicLevel && a.effectsLevel == b.effectsLevel &&
           a.windowScale == b.windowScale && a.fullscreen == b.fullscreen && a.fitFullscreen == b.fitFullscreen &&
           a.muteUnfocused == b.muteUnfocused && a.autoAdvance == b.autoAdvance && a.rumbleLevel == b.rumbleLevel &&
           a.titleDemo == b.titleDemo && a.runTimer == b.runTimer && a.keys == b.keys && a.padButtons == b.padButtons &&
           a.mods == b.mods;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string warning, kept;
    const PlayerSettings settings =
        ParseSettingsText(std::string(reinterpret_cast<const char*>(data), size), warning, kept);
    const std::string written = FormatSettingsText(settings, kept);
    std::string warningAgain, keptAgain;
    const PlayerSettings again = ParseSettingsText(written, warningAgain, keptAgain);
    if (!Same(settings, again) || !warningAgain.empty()) std::abort();
    if (FormatSettingsText(again, keptAgain) != written) std::abort();
    return 0;
}
