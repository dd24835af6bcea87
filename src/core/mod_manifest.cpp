/*
 * Turns the text of a mod manifest into a ModManifest and compares game versions. ParseModManifest
 * checks the JSON shape, then each text through ReadText, then the id and version formats,
 * stopping at the first fault. MajorMinor serves both that format check and ModFitsGameVersion, so
 * the two agree on what a version is.
 */
#include "core/mod_manifest.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

constexpr size_t MaxTextLength = 1000;

// The string at `key`: false with `error` when it is missing (and required),
// not a string, empty (and required) or too long.
bool ReadText(const Json& root, const char* key, bool required, std::string& value, std::string& error)
{
    const auto found = root.find(key);
    // A missing optional key succeeds and leaves value as it was, which is empty because
    // ParseModManifest resets the manifest first.
    if (found == root.end()) {
        if (required) error = std::string("\"") + key + "\" is missing";
        return !required;
    }
    if (!found->is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    value = found->get<std::string>();
    if (required && value.empty()) {
        error = std::string("\"") + key + "\" is empty";
        return false;
    }
    // Counts bytes, not characters, so UTF-8 text outside ASCII reaches the limit sooner.
    if (value.size() > MaxTextLength) {
        error = std::string("\"") + key + "\" is longer than " + std::to_string(MaxTextLength) + " bytes";
        return false;
    }
    return true;
}

// "1.0.3" -> major 1, minor 0; false for anything that does not start with two numbers.
bool MajorMinor(const std::string& version, long& major, long& minor)
{
    size_t dot = version.find('.');
    // At most six digits for each number, so std::stol below cannot overflow even a 32-bit long.
    if (dot == std::string::npos || dot == 0 || dot > 6) return false;
    size_t end = version.find('.', dot + 1);
    if (end == std::string::npos) end = version.size();
    if (end == dot + 1 || end - dot - 1 > 6) return false;
    // Checks only up to the end of the minor number. For "1.0.3" dot is 1 and end is 3, so
    // whatever follows the second dot is ignored.
    for (size_t i = 0; i < end; ++i) {
        if (i != dot && (version[i] < '0' || version[i] > '9')) return false;
    }
    major = std::stol(version.substr(0, dot));
    minor = std::stol(version.substr(dot + 1, end - dot - 1));
    return true;
}

} // namespace

bool IsModId(const std::string& id)
{
    if (id.empty() || id.size() > MaxModIdLength) return false;
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_';
        if (!plain) return false;
    }
    return true;
}

bool ParseModManifest(const std::string& text, ModManifest& manifest, std::string& error)
{
    manifest = ModManifest{};
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // The chain stops at the first failing key, so error describes that one and later fields stay
    // empty.
    if (!ReadText(root, "id", true, manifest.id, error) || !ReadText(root, "name", true, manifest.name, error) ||
        !ReadText(root, "version", true, manifest.version, error) ||
        !ReadText(root, "game_version", true, manifest.gameVersion, error) ||
        !ReadText(root, "description", false, manifest.description, error)) {
        return false;
    }
    if (!IsModId(manifest.id)) {
        error = "\"id\" must be 1 to " + std::to_string(MaxModIdLength) + " letters, digits, '-' or '_'";
        return false;
    }
    long major = 0;
    long minor = 0;
    // The numbers themselves are not kept; this only proves the version can be compared later.
    if (!MajorMinor(manifest.gameVersion, major, minor)) {
        error = "\"game_version\" is not a version like \"1.0\"";
        return false;
    }
    return true;
}

bool ModFitsGameVersion(const std::string& modGameVersion, const std::string& gameVersion)
{
    long modMajor = 0, modMinor = 0, gameMajor = 0, gameMinor = 0;
    // Compares numbers, not text: "1.00.7" fits "1.0.0", while "1.1" does not. A version that
    // cannot be read on either side never fits.
    return MajorMinor(modGameVersion, modMajor, modMinor) && MajorMinor(gameVersion, gameMajor, gameMinor) &&
           modMajor == gameMajor && modMinor == gameMinor;
}
