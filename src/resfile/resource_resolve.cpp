#include "resfile/resource_resolve.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "resfile/archive_name.h"
#include "resfile/archive_table.h"
#include "resfile/directory_listing.h"
#include "resfile/resource_overlay.h"
#include "resfile/resource_path.h"

namespace {

constexpr size_t MaxExtensionLength = 63;

struct ArchiveSettings {
    std::string extension = "DXA";
    ArchiveKey key = DeriveArchiveKey("");
    // The archive used last: its folded path without the extension, and the
    // real file it was opened from.
    std::string lastStem;
    std::string lastFile;
};

ArchiveSettings Settings;
std::string LanguageFolder;

std::string CurrentDirectory()
{
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.c_str();
}

// The archive for folder `component` of `directory`, as a real file path, or
// "". Archives made on Windows are often named in another letter case than
// the game's paths ("GRAPHIC.pac" for "graphic/..."); the name as written is
// taken first, then the smallest name that matches with ASCII case folded, so
// the choice never depends on directory order. A folder that may be searched
// but not listed still offers the name as written.
std::string FindArchiveOnDisk(const std::string& directory, const std::string& component)
{
    const std::string wanted = component + "." + Settings.extension;
    std::vector<std::string> files;
    if (!FilesFoldingTo(directory, FoldNameCase(wanted), FoldNameCase("." + Settings.extension), files))
        return IsRegularFile(directory + "/" + wanted) ? directory + "/" + wanted : "";
    if (files.empty()) return "";
    const bool asWritten = std::find(files.begin(), files.end(), wanted) != files.end();
    return directory + "/" + (asWritten ? wanted : files.front());
}

// Looks the rest of the path up in the archive in `slot`; a miss gives the
// archive's reference back.
bool LookUpInArchive(int slot, const ResourcePath& path, size_t stemLength, ResolvedResource& resolved)
{
    std::string_view remainder = std::string_view(path.folded).substr(stemLength + 1);
    if (!FindArchiveFile(ArchiveInSlot(slot), remainder, resolved.entry)) {
        ReleaseArchive(slot);
        return false;
    }
    resolved.archiveSlot = slot;
    return true;
}

// True when the last archive's stem ends exactly at one of this path's folder
// boundaries (so "\GAME\GRAPHIC" covers "\GAME\GRAPHIC\X" but not "\GAME\GRAPHICS\X").
bool LastArchiveCovers(const ResourcePath& path)
{
    const std::string& stem = Settings.lastStem;
    if (stem.empty() || path.folded.compare(0, stem.size(), stem) != 0) return false;
    for (size_t i = 0; i + 1 < path.foldedEnds.size(); ++i) {
        if (path.foldedEnds[i] == stem.size()) return true;
    }
    return false;
}

} // namespace

void SetArchiveSettings(const std::string& extension, const ArchiveKey& key)
{
    Settings.extension = extension.empty() ? "DXA" : extension.substr(0, MaxExtensionLength);
    Settings.key = key;
    Settings.lastStem.clear();
    Settings.lastFile.clear();
    CloseUnusedArchives();
}

namespace {

// Resolves `text` against `base`. Archives are looked for only in the folders
// below the first `ownDepth` components of the path (0: everywhere from the
// root), so a mod folder's paths never reach an archive outside it.
bool ResolveAsWritten(const std::string& text, const std::string& base, size_t ownDepth, ResolvedResource& resolved)
{
    resolved = ResolvedResource{};
    ResourcePath path = MakeResourcePath(text, base);
    const size_t ownStem = ownDepth == 0 || ownDepth > path.foldedEnds.size() ? 0 : path.foldedEnds[ownDepth - 1];
    if (LastArchiveCovers(path) && Settings.lastStem.size() > ownStem) {
        int slot = AcquireArchive(Settings.lastFile, Settings.key);
        if (slot >= 0) return LookUpInArchive(slot, path, Settings.lastStem.size(), resolved);
    }
    // Walk the folders from the left; the first that has a usable archive
    // beside it owns the rest of the path.
    for (size_t count = std::max<size_t>(ownDepth + 1, 1); count < path.components.size(); ++count) {
        std::string file = FindArchiveOnDisk(RealPathPrefix(path, count - 1), path.components[count - 1]);
        if (file.empty()) continue;
        int slot = AcquireArchive(file, Settings.key);
        if (slot < 0) continue;  // damaged, or no slot free: as if it were not there
        size_t stemLength = path.foldedEnds[count - 1];
        Settings.lastStem = path.folded.substr(0, stemLength);
        Settings.lastFile = file;
        return LookUpInArchive(slot, path, stemLength, resolved);
    }
    resolved.loosePath = RealPathPrefix(path, path.components.size());
    return !resolved.loosePath.empty();
}

// `text` found in the game folder: a loose file that exists, or an archive entry.
bool ResolveInGame(const std::string& text, ResolvedResource& resolved)
{
    return ResolveAsWritten(text, CurrentDirectory(), 0, resolved) &&
           (resolved.archiveSlot >= 0 || IsRegularFile(resolved.loosePath));
}

// `text` found inside the mod folder `folder`: a loose file or an archive entry
// that exists there and whose file stays inside the folder.
bool ResolveInOverlay(const std::string& text, const std::string& folder, ResolvedResource& resolved)
{
    const size_t depth = MakeResourcePath("", folder).components.size();
    if (!ResolveAsWritten(text, folder, depth, resolved)) return false;
    if (resolved.archiveSlot >= 0) {
        if (LiesInside(Settings.lastFile, folder)) return true;
        ReleaseArchive(resolved.archiveSlot);
        resolved = ResolvedResource{};
        return false;
    }
    return IsRegularFile(resolved.loosePath) && LiesInside(resolved.loosePath, folder);
}

} // namespace

void SetResourceLanguageFolder(const std::string& folder) { LanguageFolder = folder; }

const std::string& ResourceLanguageFolder() { return LanguageFolder; }

std::string LanguageVersionPath(const std::string& path, const std::string& folder)
{
    if (folder.empty() || path.empty() || path[0] == '/' || path[0] == '\\') return "";
    for (size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte == '/' || byte == '\\') return path.substr(0, i + 1) + folder + "/" + path.substr(i + 1);
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) ++i;  // a Shift-JIS pair
    }
    return "";
}

bool ResolveResource(const std::string& text, ResolvedResource& resolved)
{
    const std::string translated = LanguageVersionPath(text, LanguageFolder);
    if (OverlayPathAllowed(text)) {
        const std::vector<std::string>& overlays = ResourceOverlays();
        for (auto folder = overlays.rbegin(); folder != overlays.rend(); ++folder) {
            if (!translated.empty() && ResolveInOverlay(translated, *folder, resolved)) return true;
            if (ResolveInOverlay(text, *folder, resolved)) return true;
        }
    }
    if (!translated.empty() && ResolveInGame(translated, resolved)) return true;
    return ResolveAsWritten(text, CurrentDirectory(), 0, resolved);
}
