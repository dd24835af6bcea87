#include "core/settings_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/saved_data.h"
#include "core/saved_file.h"

namespace {

// The file's whole object as last read, so keys we do not know are written back.
std::string KeptObject = "{}";

constexpr size_t MaxSettingsBytes = 64 * 1024;

} // namespace

PlayerSettings Settings;

PlayerSettings ParseSettingsText(const std::string& text, std::string& warning, std::string& kept)
{
    PlayerSettings settings;
    warning.clear();
    kept = "{}";
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warning = "not a JSON object; every setting is at its default";
        return settings;
    }
    kept = root.dump();
    if (auto found = root.find("language"); found != root.end()) {
        Language language;
        if (found->is_string() && ParseLanguageCode(found->get<std::string>(), language)) {
            settings.language = language;
        } else {
            warning = "\"language\" must be \"ja\" or \"en\"; the locale decides";
        }
    }
    return settings;
}

std::string FormatSettingsText(const PlayerSettings& settings, const std::string& kept)
{
    nlohmann::json root = nlohmann::json::parse(kept, nullptr, false);
    if (root.is_discarded() || !root.is_object()) root = nlohmann::json::object();
    if (settings.language) {
        root["language"] = LanguageCode(*settings.language);
    } else {
        root.erase("language");
    }
    return root.dump(2) + "\n";
}

void LoadSettings()
{
    Settings = PlayerSettings{};
    KeptObject = "{}";
    const std::string path = SavedDataPath(SettingsFileName);
    std::vector<uint8_t> bytes;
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
    const std::string path = SavedDataPath(SettingsFileName);
    if (!ReplaceSavedFile(path, std::vector<uint8_t>(text.begin(), text.end()))) {
        NoteSavedDataFailure(path, "write");
        return false;
    }
    NoteSavedDataSuccess();
    return true;
}
