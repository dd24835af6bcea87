/*
 * Finds the mods, decides which of them play and in what order, and gives that set its own folder
 * for saves. StartMods runs the whole chain: search, check, merge with the saved choices, lay the
 * chosen folders over the game's, then record the ids in Mods.playing. ModChoiceChanged later
 * repeats only the selection step and compares it with that record. Settings, SavedDataDir and
 * Mods.runDirs must be filled in before StartMods is called.
 */
#include "core/mod_set.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "core/mod_check.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "resfile/resource_overlay.h"

namespace fs = std::filesystem;

namespace {

// Longer set names are cut and end in a hash of the whole name instead.
constexpr size_t MaxSetNameLength = 120;

std::string Problem(const std::string& dir, const std::string& what)
{
    return "mod \"" + dir + "\": " + what + "; the mod is left out";
}

// Checks `dir` and adds it to `mods` unless it is bad or its id is taken.
void AddChecked(const std::string& dir, const std::string& gameVersion, std::vector<FoundMod>& mods,
                std::vector<std::string>& problems)
{
    FoundMod mod{dir, {}};
    std::string error;
    if (!CheckModFolder(dir, gameVersion, mod.manifest, error)) {
        problems.push_back(Problem(dir, error));
        return;
    }
    // Ids must be unique within one list because choices and save folders go by id. The mod added
    // first keeps the id.
    const auto same = [&](const FoundMod& other) { return other.manifest.id == mod.manifest.id; };
    if (const auto taken = std::find_if(mods.begin(), mods.end(), same); taken != mods.end()) {
        problems.push_back(Problem(dir, "mod.json: the id \"" + mod.manifest.id + "\" is already the mod's in \"" +
                                            taken->dir + "\""));
        return;
    }
    mods.push_back(std::move(mod));
}

std::string Hex64(uint64_t value)
{
    static const char* const Digits = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, taking the lowest four bits each round: 0x1f ends in "1f" after
    // fourteen zeros.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = Digits[value & 15];
    return text;
}

std::string SetName(const std::vector<std::string>& ids)
{
    std::string name;
    for (const std::string& id : ids) {
        // '+' is not allowed in an id, so the joined name shows clearly where one ends: "a" and
        // "b" give "a+b".
        if (!name.empty()) name += '+';
        // Ids are checked when read; anything else still cannot leave the folder.
        for (char c : id) name += IsModId(std::string(1, c)) ? c : '_';
    }
    if (name.size() <= MaxSetNameLength) return name;
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the whole name
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    // 103 characters of the name, a dash and 16 hex digits make exactly 120. The hash covers the
    // full name, so long sets that begin alike still get different folders in practice.
    return name.substr(0, MaxSetNameLength - 17) + "-" + Hex64(hash);
}

std::vector<std::string> IdsOf(const std::vector<FoundMod>& mods)
{
    std::vector<std::string> ids;
    for (const FoundMod& mod : mods) ids.push_back(mod.manifest.id);
    return ids;
}

} // namespace

ModSession Mods;

std::vector<FoundMod> FindMods(const std::vector<std::string>& parents, const std::string& gameVersion,
                               std::vector<std::string>& problems)
{
    std::vector<FoundMod> mods;
    std::set<fs::path> seen;
    for (const std::string& parent : parents) {
        std::error_code failure;
        std::vector<fs::path> folders;
        // A parent that does not exist sets failure at once and simply adds no folders, without a
        // problem being reported.
        for (fs::directory_iterator walk(parent, failure), end; !failure && walk != end; walk.increment(failure)) {
            if (walk->is_directory(failure)) folders.push_back(walk->path());
        }
        // Directory order is unspecified; sorting makes the winner among equal ids the same on
        // every run.
        std::sort(folders.begin(), folders.end());
        for (const fs::path& folder : folders) {
            const fs::path real = fs::canonical(folder, failure);
            // Resolving links first means a folder reachable from two parents is checked once,
            // instead of clashing with its own id.
            if (failure || !seen.insert(real).second) continue;
            AddChecked(fs::absolute(folder).lexically_normal().string(), gameVersion, mods, problems);
        }
    }
    return mods;
}

std::vector<FoundMod> CheckNamedMods(const std::vector<std::string>& dirs, const std::string& gameVersion,
                                     std::vector<std::string>& problems)
{
    std::vector<FoundMod> mods;
    for (const std::string& dir : dirs) {
        std::error_code failure;
        if (!fs::is_directory(dir, failure)) {
            problems.push_back(Problem(dir, "not a folder"));
            continue;
        }
        // Unlike FindMods, nothing filters repeated folders here, so naming a valid one twice
        // reports its id as taken.
        AddChecked(fs::absolute(dir).lexically_normal().string(), gameVersion, mods, problems);
    }
    return mods;
}

// Saved order and switches are kept, even for mods not found now, and new mods join at the end
// switched off. Saved B on, A off with A and C found gives B on, A off, C off.
std::vector<ModChoice> MergeModChoices(const std::vector<ModChoice>& saved, const std::vector<FoundMod>& found)
{
    std::vector<ModChoice> choices;
    for (const ModChoice& choice : saved) {
        const auto same = [&](const ModChoice& other) { return other.id == choice.id; };
        if (std::none_of(choices.begin(), choices.end(), same)) choices.push_back(choice);
    }
    for (const FoundMod& mod : found) {
        const auto same = [&](const ModChoice& choice) { return choice.id == mod.manifest.id; };
        if (std::none_of(choices.begin(), choices.end(), same)) choices.push_back({mod.manifest.id, false});
    }
    return choices;
}

std::vector<FoundMod> ModsInUse(const std::vector<ModChoice>& choices, const std::vector<FoundMod>& found,
                                const std::vector<FoundMod>& runMods)
{
    const auto inRun = [&](const std::string& id) {
        return std::any_of(runMods.begin(), runMods.end(), [&](const FoundMod& mod) { return mod.manifest.id == id; });
    };
    std::vector<FoundMod> mods;
    for (const ModChoice& choice : choices) {
        // A mod given for this run replaces the chosen one with the same id. With A and B enabled
        // and A also in runMods, the result is B, then the run's A.
        if (!choice.enabled || inRun(choice.id)) continue;
        const auto mod = std::find_if(found.begin(), found.end(),
                                      [&](const FoundMod& m) { return m.manifest.id == choice.id; });
        if (mod != found.end()) mods.push_back(*mod);
    }
    mods.insert(mods.end(), runMods.begin(), runMods.end());
    return mods;
}

std::string ModSetFolder(const std::vector<std::string>& ids)
{
    // Without mods the folder is empty; otherwise the order of ids matters, so "a+b" and "b+a" are
    // separate sets.
    return ids.empty() ? "" : std::string(ModdedSavesFolderName) + "/" + SetName(ids);
}

void StartMods(const std::string& gameVersion)
{
    std::vector<std::string> problems;
    const std::string playerDir = SavedDataDir.empty() ? "." : SavedDataDir;
    // With no saved data folder both parents name the same place, which FindMods handles by its
    // canonical paths.
    Mods.found = FindMods({playerDir + "/" + ModsFolderName, ModsFolderName}, gameVersion, problems);
    Mods.runMods = CheckNamedMods(Mods.runDirs, gameVersion, problems);
    for (const std::string& problem : problems) {
        // reported lives in Mods, so calling StartMods again does not print the same problem
        // twice.
        if (Mods.reported.insert(problem).second) std::fprintf(stderr, "Tessaroon: %s\n", problem.c_str());
    }
    // Must follow the search, since it needs Mods.found, and precede ModsInUse, which reads the
    // merged list.
    Settings.mods = MergeModChoices(Settings.mods, Mods.found);

    const std::vector<FoundMod> playing = ModsInUse(Settings.mods, Mods.found, Mods.runMods);
    std::vector<std::string> dirs;
    for (const FoundMod& mod : playing) dirs.push_back(mod.dir);
    SetResourceOverlays(dirs);
    // Records what was really laid over the game, the basis for both the save folder and
    // ModChoiceChanged.
    Mods.playing = IdsOf(playing);
    UseSavedSetFolder(ModSetFolder(Mods.playing));
}

bool ModChoiceChanged()
{
    // The comparison includes order, so moving an enabled mod can count as a change. It uses the
    // lists from the last StartMods and does not look at the disk again.
    return IdsOf(ModsInUse(Settings.mods, Mods.found, Mods.runMods)) != Mods.playing;
}
