/*
 * Decides whether a mod folder can be used. CheckModFolder reads the manifest first and walks the
 * files only if that passes; the walk hands each data file's bytes to DataFileReads, which picks a
 * definition reader by file name. The first problem stops everything, and its text travels back
 * through the shared error string.
 */
#include "core/mod_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "defs/actor_defs.h"
#include "defs/common_file_table.h"
#include "defs/definition_file.h"
#include "defs/effect_defs.h"
#include "defs/event_defs.h"
#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "defs/scenario_def.h"
#include "defs/stage_def.h"
#include "resfile/resource_overlay.h"

namespace fs = std::filesystem;

namespace {

// A mod.json larger than this is not a manifest.
constexpr std::uintmax_t MaxManifestBytes = 64 * 1024;

// Parses into a temporary that is thrown away; only success and the error text matter here.
template <class File>
bool Reads(const std::string& name, const std::vector<uint8_t>& bytes, std::string& error)
{
    File file;
    return ReadDefinitionBytes(bytes, name, file, error);
}

bool ReadBytes(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal and does not set bad(); a real read error does.
    return !in.bad();
}

bool ReadManifest(const fs::path& dir, const std::string& gameVersion, ModManifest& manifest, std::string& error)
{
    const fs::path path = dir / ModManifestFileName;
    std::error_code failure;
    if (!fs::is_regular_file(path, failure)) {
        error = std::string(ModManifestFileName) + ": missing";
        return false;
    }
    // The regular-file test above follows links, so a mod.json linked from elsewhere passes it and
    // has to be caught here.
    if (!LiesInside(path.string(), dir.string())) {
        error = std::string(ModManifestFileName) + ": a link that leads out of the mod folder";
        return false;
    }
    std::vector<uint8_t> bytes;
    // The size is asked before reading, so a huge file is never loaded. When the size cannot be
    // had, file_size returns the largest value and sets failure, so that case is refused as well.
    if (fs::file_size(path, failure) > MaxManifestBytes || failure) {
        error = std::string(ModManifestFileName) + ": larger than " + std::to_string(MaxManifestBytes) + " bytes";
        return false;
    }
    if (!ReadBytes(path, bytes)) {
        error = std::string(ModManifestFileName) + ": cannot be read";
        return false;
    }
    std::string why;
    if (!ParseModManifest(std::string(bytes.begin(), bytes.end()), manifest, why)) {
        error = std::string(ModManifestFileName) + ": " + why;
        return false;
    }
    // Runs after parsing, which has already made sure the manifest's version has a readable major
    // and minor number.
    if (!ModFitsGameVersion(manifest.gameVersion, gameVersion)) {
        error = std::string(ModManifestFileName) + ": made for game version " + manifest.gameVersion +
                ", this is " + gameVersion;
        return false;
    }
    return true;
}

// Every file of the mod: no link out of the folder, and each data file readable.
bool CheckFiles(const fs::path& dir, std::string& error)
{
    std::error_code failure;
    fs::recursive_directory_iterator walk(dir, failure);
    if (failure) {
        error = "cannot be listed: " + failure.message();
        return false;
    }
    // A failed increment turns the iterator into the end one, so the loop stops and failure stays
    // set for the test after it. A normal finish leaves failure clear.
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(failure)) {
        if (failure) break;
        const fs::path& path = walk->path();
        const std::string relative = path.lexically_relative(dir).generic_string();
        // Applies to every entry, directories and pictures included, before the data folder filter
        // below. Links that stay inside the mod are allowed.
        if (walk->is_symlink(failure) && !LiesInside(path.string(), dir.string())) {
            error = relative + ": a link that leads out of the mod folder";
            return false;
        }
        if (!walk->is_regular_file(failure)) continue;
        const fs::path parent = path.parent_path().lexically_relative(dir);
        // Accepts data/X.dat and files one folder deeper, such as data/en/X.dat. Files in other
        // folders, or deeper still, are not parsed.
        const bool inData = parent == "data" || parent.parent_path() == "data";
        if (!inData) continue;
        std::vector<uint8_t> bytes;
        if (!ReadBytes(path, bytes)) {
            error = relative + ": cannot be read";
            return false;
        }
        if (!DataFileReads(relative, bytes, error)) return false;
    }
    if (failure) {
        error = "cannot be listed: " + failure.message();
        return false;
    }
    return true;
}

} // namespace

bool DataFileReads(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    // Only the last part of the path selects the reader, so a translated data/en/ActEvent.dat is
    // held to the same format as the shared one.
    const std::string name = fs::path(path).filename().string();
    // Static, so each pattern is built once. regex_match needs the whole name to fit:
    // ActStage12.dat does, ActStage.dat and ActStage3.dat.bak do not.
    static const std::regex Stage("ActStage[0-9]+\\.dat");
    static const std::regex Scenario("AdvScenario[0-9]+\\.dat");
    if (name == "CmnFileDat.dat") return Reads<CommonFileTable>(path, bytes, error);
    if (name == "ActPlayer.dat" || name == "ActEnemy.dat") return Reads<ActorFile>(path, bytes, error);
    if (name == "ActEffect.dat") return Reads<EffectFile>(path, bytes, error);
    if (name == "ActGimmick.dat") return Reads<GimmickFile>(path, bytes, error);
    if (name == "ActGimmickMove.dat") return Reads<GimmickMoveFile>(path, bytes, error);
    if (name == "ActEvent.dat") return Reads<EventFile>(path, bytes, error);
    if (std::regex_match(name, Stage)) return Reads<StageDef>(path, bytes, error);
    if (std::regex_match(name, Scenario)) return Reads<ScenarioDef>(path, bytes, error);
    return true;
}

bool CheckModFolder(const std::string& dir, const std::string& gameVersion, ModManifest& manifest,
                    std::string& error)
{
    // When only the file check fails, manifest is already filled in; callers must go by the
    // result.
    return ReadManifest(dir, gameVersion, manifest, error) && CheckFiles(dir, error);
}
