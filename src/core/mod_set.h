// Which mods play. Mods are folders (see core/mod_check.h) found in the "mods"
// folder beside the player's saved files and in the "mods" folder of the game
// tree; the player turns them on and off and orders them on the settings
// screen (kept in Settings.json), new ones start off. Mods named on the
// command line play on top, for that run only. A later mod's files stand over
// an earlier one's.
//
// A modded game keeps its saved files apart from the unmodded game's, in a
// subfolder per set of mods ("modded/<id>+<id>"), so a mod never touches the
// player's own high scores and story progress. A change of mods takes effect
// the next time the title menu shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/mod_manifest.h"
#include "core/settings_text.h"

struct FoundMod {
    std::string dir;  // absolute
    ModManifest manifest;
};

inline constexpr const char* ModsFolderName = "mods";
inline constexpr const char* ModdedSavesFolderName = "modded";

// Each folder in each of `parents` (a missing parent holds none), by name; a
// folder reached twice counts once. Each is checked for `gameVersion`; a bad
// one, and one whose id another mod already has, is left out with a line in
// `problems` that names the mod folder and the file.
std::vector<FoundMod> FindMods(const std::vector<std::string>& parents, const std::string& gameVersion,
                               std::vector<std::string>& problems);
// The mod folders in `dirs`, each checked the same way, in that order.
std::vector<FoundMod> CheckNamedMods(const std::vector<std::string>& dirs, const std::string& gameVersion,
                                     std::vector<std::string>& problems);

// The player's choices brought up to date with what was found: the order and
// on/off as chosen, mods not chosen yet at the end and off. A choice for a mod
// not found now is kept, so a mod taken out for a while keeps its place.
std::vector<ModChoice> MergeModChoices(const std::vector<ModChoice>& saved, const std::vector<FoundMod>& found);

// The mods that play, earliest first: the found ones turned on, in the chosen
// order, then `runMods`. A mod in both plays once, at its later place.
std::vector<FoundMod> ModsInUse(const std::vector<ModChoice>& choices, const std::vector<FoundMod>& found,
                                const std::vector<FoundMod>& runMods);

// The saved-files subfolder for mods with these ids, in play order: "" for
// none, else "modded/" and a single safe folder name made of the ids.
std::string ModSetFolder(const std::vector<std::string>& ids);

// ---- The running game's mods ----------------------------------------------

struct ModSession {
    std::vector<std::string> runDirs;  // the command line's --mod folders, absolute
    std::vector<FoundMod> found;       // in the mods folders, checked
    std::vector<FoundMod> runMods;     // the command line's, checked
    std::vector<std::string> playing;  // the ids in use since start-up, in order
    std::set<std::string> reported;    // the problems told on stderr, each once
};
extern ModSession Mods;

// Start-up, after the settings are read and the working directory is the
// game's: finds and checks the mods (one line on stderr for each left out, the
// first time it is),
// brings Settings.mods up to date, lays the mods in use over the game's files
// and points the saved files at their set's subfolder.
void StartMods(const std::string& gameVersion);

// True when the settings now choose another set of mods than the one playing.
bool ModChoiceChanged();
