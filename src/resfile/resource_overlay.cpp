/*
 * Finds the loose file in a laid-over folder that takes the place of a game path. The two setters
 * each keep their own part and rebuild one combined list, which lookups walk from the back so that
 * the last folder wins. A path is first checked as text, then the file found is checked again by
 * its real path, since a link can lead out of a folder without any ".." in the name.
 */
#include "resfile/resource_overlay.h"

#include <climits>
#include <cstdlib>
#include <string_view>

#include "resfile/archive_name.h"
#include "resfile/directory_listing.h"
#include "resfile/resource_path.h"
#include "resfile/resource_resolve.h"

namespace {

std::vector<std::string> ModFolders;
std::string TopFolder;
std::vector<std::string> Overlays;  // both together, as they are looked through

void GatherOverlays()
{
    Overlays = ModFolders;
    if (!TopFolder.empty()) Overlays.push_back(TopFolder);
}

// Gives an empty string when the path does not exist or cannot be resolved, which LiesInside takes
// as not inside.
std::string RealPath(const std::string& path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

// The loose file `path` names inside `folder`, if it is there and stays inside.
bool LooseFileInside(const std::string& folder, const std::string& path, std::string& file)
{
    // The folder stands in as the current directory, so the path must be relative: one with a
    // leading separator would drop the folder.
    ResourcePath resolved = MakeResourcePath(path, folder);
    file = RealPathPrefix(resolved, resolved.components.size());
    return IsRegularFile(file) && LiesInside(file, folder);
}

} // namespace

void SetResourceOverlays(const std::vector<std::string>& folders)
{
    ModFolders = folders;
    GatherOverlays();
}

void SetTopResourceOverlay(const std::string& folder)
{
    TopFolder = folder;
    GatherOverlays();
}

const std::vector<std::string>& ResourceOverlays() { return Overlays; }

bool OverlayPathAllowed(const std::string& path)
{
    if (path.empty() || IsPathSeparator(path[0])) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        if (IsPathSeparator(rest[0])) {
            rest.remove_prefix(1);
            continue;
        }
        const size_t length = PathComponentLength(rest);
        // Whole components are compared, so "a..b" passes while "a\..\b" is refused.
        if (rest.substr(0, length) == "..") return false;
        rest.remove_prefix(length);
    }
    return true;
}

bool LiesInside(const std::string& file, const std::string& folder)
{
    const std::string realFile = RealPath(file);
    const std::string realFolder = RealPath(folder);
    if (realFile.empty() || realFolder.empty()) return false;
    if (realFolder == "/") return realFile.size() > 1;
    // The separator after the prefix matters: "/mods/ab/x" begins with "/mods/a" but is not inside
    // it. The root is handled above because it already ends in "/".
    return realFile.size() > realFolder.size() && realFile.compare(0, realFolder.size(), realFolder) == 0 &&
           realFile[realFolder.size()] == '/';
}

std::string OverlaidLooseFile(const std::string& path)
{
    if (!OverlayPathAllowed(path)) return "";
    const std::string translated = LanguageVersionPath(path, ResourceLanguageFolder());
    std::string file;
    for (auto folder = Overlays.rbegin(); folder != Overlays.rend(); ++folder) {
        if (!translated.empty() && LooseFileInside(*folder, translated, file)) return file;
        if (LooseFileInside(*folder, path, file)) return file;
    }
    return "";
}
