/*
 * Writes the entries of an opened archive to disk in two passes over one listing. The first pass
 * checks every name and the second creates folders and writes files, so a refused name leaves the
 * disk untouched. A failure in the second pass stops there and leaves what was already written.
 */
#include "pack_extract.h"

#include <filesystem>
#include <new>

#include "pack_files.h"

namespace fs = std::filesystem;

namespace {

// A name from the archive becomes a path on this machine, so each of its
// components must stay where it is put.
bool IsSafeRelativePath(const std::string& path)
{
    // The loop also runs when start equals the size, which is what catches an empty path and a
    // trailing slash. For "a/" the first component is "a", start becomes 2, the size, and the
    // empty component found there is refused. A leading slash fails the same way.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return false;
        start = end + 1;
    }
    return true;
}

// Running out of memory while unpacking is reported as a damaged entry, so std::bad_alloc does not
// end the program without a message.
bool ReadEntry(const Archive& archive, const ArchiveListing& item, std::vector<uint8_t>& bytes, std::string& error)
{
    bool read = false;
    try {
        read = ReadArchiveEntry(archive, item.entry, bytes);
    } catch (const std::bad_alloc&) {
        read = false;
    }
    if (!read) error = "the entry \"" + item.path + "\" is damaged";
    return read;
}

} // namespace

bool ExtractArchive(const Archive& archive, const std::string& folder, std::string& error)
{
    std::vector<ArchiveListing> listing;
    if (!ListArchive(archive, listing)) {
        error = "the archive's tables are damaged";
        return false;
    }
    for (const ArchiveListing& item : listing) {
        if (!IsSafeRelativePath(item.path)) {
            error = "refusing the entry name \"" + item.path + "\": it would be written outside the folder";
            return false;
        }
    }
    std::error_code failure;
    // The result is not checked here; a folder that could not be made shows up when an entry is
    // written into it.
    fs::create_directories(folder, failure);
    for (const ArchiveListing& item : listing) {
        fs::path target = fs::path(folder) / item.path;
        if (IsDirectoryEntry(item.entry)) {
            fs::create_directories(target, failure);
            if (failure) {
                error = "cannot create \"" + target.string() + "\"";
                return false;
            }
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!ReadEntry(archive, item, bytes, error)) return false;
        // Makes the parent here so that a file does not depend on its folder's entry coming
        // earlier in the listing.
        fs::create_directories(target.parent_path(), failure);
        if (!WriteFileReplacing(target.string(), bytes, error)) return false;
    }
    return true;
}
