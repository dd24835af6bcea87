/*
 * Moves the player's settings between memory and disk, leaving the JSON itself to
 * ParseSettingsText and FormatSettingsText. KeptObject carries the parsed object from a load to
 * later writes, so LoadSettings has to come before WriteSettings if unknown keys are to survive.
 */
#include "core/settings_file.h"

#include <cstdio>
#include <vector>

#include "core/saved_data.h"
#include "core/saved_file.h"

namespace {

// The file's whole object as last read, so keys we do not know are written back.
std::string KeptObject = "{}";

// A longer file is cut here, and an object cut short does not parse, so the defaults apply.
constexpr size_t MaxSettingsBytes = 64 * 1024;

} // namespace

PlayerSettings Settings;

void LoadSettings()
{
    Settings = PlayerSettings{};
    KeptObject = "{}";
    const std::string path = PlayerFilePath(SettingsFileName);
    std::vector<uint8_t> bytes;
    // ReadSavedFile is used directly, so a failure gets the warning below and does not touch the
    // shared failure flag.
    switch (ReadSavedFile(path, MaxSettingsBytes, bytes)) {
    case SavedFileRead::Missing:
        return;
    case SavedFileRead::Unreadable:
        std::fprintf(stderr, "Tessaroon: warning: cannot read %s; every setting is at its default\n", path.c_str());
        return;
    case SavedFileRead::Read:
        break;
    }
    std::string warning;
    Settings = ParseSettingsText(std::string(bytes.begin(), bytes.end()), warning, KeptObject);
    if (!warning.empty()) std::fprintf(stderr, "Tessaroon: warning: %s: %s\n", path.c_str(), warning.c_str());
}

bool WriteSettings()
{
    const std::string text = FormatSettingsText(Settings, KeptObject);
    const std::string path = PlayerFilePath(SettingsFileName);
    return WriteSavedFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
