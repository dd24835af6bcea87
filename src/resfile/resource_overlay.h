// Mod folders laid over the game's files. A mod folder holds files under the
// same relative paths as the game ("data/...", "graphic/...", "sound/...",
// loose or in .pac archives, with language folders too); a file there replaces
// the game's file of that path, and a later mod's replaces an earlier one's.
//
// A mod's files come from outside: only a relative path without ".." is looked
// up in a mod folder, and a file (or archive) whose real path, links followed,
// leaves its mod folder is not taken.
#pragma once

#include <string>
#include <vector>

// The mod folders in use, absolute, earliest first; an empty list: none.
void SetResourceOverlays(const std::vector<std::string>& folders);
// One more folder, absolute, over all the mods, kept when the mods change; "": none.
// A development run's freshly compiled sources lie there.
void SetTopResourceOverlay(const std::string& folder);
// Every folder laid over the game, earliest first: the mods, then the top one.
const std::vector<std::string>& ResourceOverlays();

// True when `path` may be looked up inside a mod folder: not empty, not
// absolute, and no component is "..". Both "/" and "\" separate; Shift-JIS
// names are kept whole.
bool OverlayPathAllowed(const std::string& path);

// True when `file` exists and its real path lies inside the real path of `folder`.
bool LiesInside(const std::string& file, const std::string& folder);

// The loose file that replaces the game's `path`: in the latest mod that has
// one, its language version first, then its shared one. "" when no mod does.
std::string OverlaidLooseFile(const std::string& path);
