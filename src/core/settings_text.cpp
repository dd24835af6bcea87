/*
 * Converts the player's settings to JSON text and back. Parsing starts from a default
 * PlayerSettings and lets each reader overwrite its one value only when the JSON holds a valid
 * one, so a bad key costs that setting alone and adds a complaint to the shared warning.
 * Formatting starts from the object kept at parsing and sets or erases the known keys in it, which
 * leaves the unknown ones in place. A new setting needs a line in both directions, with the same
 * key.
 */
#include "core/settings_text.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Joins complaints with "; " so that several bad keys still make one line.
void Note(std::string& warning, const std::string& what)
{
    if (!warning.empty()) warning += "; ";
    warning += what;
}

// An absent key is silent and a bad one is noted; both leave `value` as it was. With a range of 0
// to 10, 11 and 5.0 are both refused, the latter because it is not stored as an integer.
void ReadLevel(const Json& root, const char* key, int low, int high, int& value, std::string& warning)
{
    const auto found = root.find(key);
    if (found == root.end()) return;
    // The range is checked in the wide type before narrowing; otherwise 4294967297 could pass as
    // 1.
    if (found->is_number_integer() && found->get<long long>() >= low && found->get<long long>() <= high) {
        value = found->get<int>();
    } else {
        Note(warning, std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high));
    }
}

void ReadSwitch(const Json& root, const char* key, bool& value, std::string& warning)
{
    const auto found = root.find(key);
    if (found == root.end()) return;
    if (found->is_boolean()) {
        value = found->get<bool>();
    } else {
        Note(warning, std::string("\"") + key + "\" must be true or false");
    }
}

// {"down": "Down", "A": "Z", ...}: names of keys or buttons per slot; a slot
// left out has none. Whether a name is a real key is the platform's to say.
void ReadControls(const Json& root, const char* key, std::optional<std::array<std::string, ControlSlotCount>>& value,
                  std::string& warning)
{
    const auto found = root.find(key);
    if (found == root.end()) return;
    // Names gather here first, so one unknown slot or non-text value rejects the whole map rather
    // than leaving half of it applied.
    std::array<std::string, ControlSlotCount> names{};
    bool good = found->is_object();
    // Anything but an object skips the loop, since key() throws on iterators of other kinds.
    for (auto item = good ? found->begin() : found->end(); good && item != found->end(); ++item) {
        int slot = -1;
        for (int i = 0; i < ControlSlotCount; ++i) {
            if (item.key() == ControlSlotNames[i]) slot = i;
        }
        good = slot >= 0 && item->is_string();
        if (good) names[static_cast<size_t>(slot)] = item->get<std::string>();
    }
    if (good) {
        // An empty object also lands here: it sets the optional with every slot unbound, which
        // differs from a missing key, where the optional stays empty.
        value = names;
    } else {
        Note(warning, std::string("\"") + key + "\" must map button names (down, left, ..., 12) to key names");
    }
}

Json ControlsObject(const std::array<std::string, ControlSlotCount>& names)
{
    Json object = Json::object();
    for (int i = 0; i < ControlSlotCount; ++i) {
        // Unbound slots are left out, and ReadControls turns them back into empty names.
        if (!names[static_cast<size_t>(i)].empty()) object[ControlSlotNames[i]] = names[static_cast<size_t>(i)];
    }
    return object;
}

// [{"id": "stage-remix", "enabled": true}, ...]: the mods in their order.
void ReadMods(const Json& root, std::vector<ModChoice>& mods, std::string& warning)
{
    const auto found = root.find("mods");
    if (found == root.end()) return;
    std::vector<ModChoice> read;
    bool good = found->is_array();
    for (auto item = good ? found->begin() : found->end(); good && item != found->end(); ++item) {
        // The order of the tests matters: looking up a key with [] on a const object requires that
        // it exists, so contains comes first.
        good = item->is_object() && item->contains("id") && (*item)["id"].is_string() &&
               (!item->contains("enabled") || (*item)["enabled"].is_boolean());
        // A mod listed without "enabled" is taken as off. One bad entry rejects the list and keeps
        // `mods` unchanged.
        if (good) read.push_back({(*item)["id"].get<std::string>(), item->value("enabled", false)});
    }
    if (good) {
        mods = std::move(read);
    } else {
        Note(warning, "\"mods\" must be a list of {\"id\": text, \"enabled\": true or false}");
    }
}

Json ModsArray(const std::vector<ModChoice>& mods)
{
    Json list = Json::array();
    // The two name-and-value pairs become one JSON object per mod, and the array keeps their
    // order.
    for (const ModChoice& mod : mods) list.push_back({{"id", mod.id}, {"enabled", mod.enabled}});
    return list;
}

} // namespace

PlayerSettings ParseSettingsText(const std::string& text, std::string& warning, std::string& kept)
{
    PlayerSettings settings;
    warning.clear();
    kept = "{}";
    // With exceptions turned off, damaged text comes back as a discarded value, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warning = "not a JSON object; every setting is at its default";
        return settings;
    }
    // Taken before the values are checked, so it holds the bad ones too; the next write replaces
    // or erases them.
    kept = root.dump();
    if (auto found = root.find("language"); found != root.end()) {
        Language language;
        if (found->is_string() && ParseLanguageCode(found->get<std::string>(), language)) {
            settings.language = language;
        } else {
            Note(warning, "\"language\" must be \"ja\" or \"en\"");
        }
    }
    ReadLevel(root, "musicVolume", 0, 10, settings.musicLevel, warning);
    ReadLevel(root, "effectsVolume", 0, 10, settings.effectsLevel, warning);
    ReadLevel(root, "windowScale", 0, 4, settings.windowScale, warning);
    ReadSwitch(root, "fullscreen", settings.fullscreen, warning);
    ReadSwitch(root, "fitFullscreen", settings.fitFullscreen, warning);
    ReadSwitch(root, "muteInBackground", settings.muteUnfocused, warning);
    ReadLevel(root, "autoAdvance", 0, 3, settings.autoAdvance, warning);
    ReadSwitch(root, "titleDemo", settings.titleDemo, warning);
    ReadLevel(root, "runTimer", 0, 2, settings.runTimer, warning);
    ReadLevel(root, "rumble", 0, 10, settings.rumbleLevel, warning);
    ReadControls(root, "keyboard", settings.keys, warning);
    ReadControls(root, "controller", settings.padButtons, warning);
    ReadMods(root, settings.mods, warning);
    // Added once, after all readers have run, so it covers every complaint before it.
    if (!warning.empty()) warning += "; those are at their defaults";
    return settings;
}

std::string FormatSettingsText(const PlayerSettings& settings, const std::string& kept)
{
    Json root = Json::parse(kept, nullptr, false);
    if (root.is_discarded() || !root.is_object()) root = Json::object();
    if (settings.language) {
        root["language"] = LanguageCode(*settings.language);
    } else {
        // The kept object may still hold the old choice; erasing it makes "not chosen" survive the
        // next load.
        root.erase("language");
    }
    root["musicVolume"] = settings.musicLevel;
    root["effectsVolume"] = settings.effectsLevel;
    root["windowScale"] = settings.windowScale;
    root["fullscreen"] = settings.fullscreen;
    root["fitFullscreen"] = settings.fitFullscreen;
    root["muteInBackground"] = settings.muteUnfocused;
    root["autoAdvance"] = settings.autoAdvance;
    root["titleDemo"] = settings.titleDemo;
    root["runTimer"] = settings.runTimer;
    root["rumble"] = settings.rumbleLevel;
    // Each pair points at an optional: the first * reaches it to ask whether it is set, the second
    // its names.
    for (const auto& [key, names] : {std::pair{"keyboard", &settings.keys}, std::pair{"controller", &settings.padButtons}}) {
        if (*names) {
            root[key] = ControlsObject(**names);
        } else {
            root.erase(key);
        }
    }
    // An empty list removes the key, as the kept object could otherwise bring old mods back.
    if (settings.mods.empty()) {
        root.erase("mods");
    } else {
        root["mods"] = ModsArray(settings.mods);
    }
    return root.dump(2) + "\n";
}
