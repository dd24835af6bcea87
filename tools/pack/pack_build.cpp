/*
 * Reads a folder from disk into a tree of ArchiveTreeNode held wholly in memory. ReadFolderTree
 * resets the root and checks the folder, then ReadFolder calls itself for each subfolder, filling
 * in names, write times and contents. The first folder or file that cannot be read ends the whole
 * walk with a message in error, and the tree may then be partly filled.
 */
#include "pack_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Seconds between 1601-01-01 (Windows file times) and 1970-01-01.
constexpr int64_t WindowsEpochOffset = 11644473600LL;

// Gives the time in units of 100 nanoseconds since 1601, or 0 when stat fails or the time is
// earlier than that. Half a second past the start of 1970 gives 11644473600 * 10000000 + 5000000 =
// 116444736005000000. The range check comes first because a negative sum would wrap in the
// unsigned cast.
uint64_t WindowsWriteTime(const fs::path& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || info.st_mtim.tv_sec < -WindowsEpochOffset) return 0;
    return static_cast<uint64_t>(info.st_mtim.tv_sec + WindowsEpochOffset) * 10000000ULL +
           static_cast<uint64_t>(info.st_mtim.tv_nsec / 100);
}

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadFolder(const fs::path& folder, ArchiveTreeNode& node, std::string& error)
{
    std::error_code failure;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        entries.push_back(it->path());
    }
    if (failure) {
        error = "cannot list \"" + folder.string() + "\": " + failure.message();
        return false;
    }
    // Directory iteration has no defined order, so the entries are sorted by name before any node
    // is made.
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const fs::path& entry : entries) {
        ArchiveTreeNode child;
        child.name = entry.filename().string();
        child.writeTime = WindowsWriteTime(entry);
        // symlink_status looks at the link itself, so a link to a folder is not a directory here.
        // The status call below follows links, so a link to a regular file is read like the file.
        fs::file_status link = fs::symlink_status(entry, failure);
        if (fs::is_directory(link)) {
            child.isDirectory = true;
            if (!ReadFolder(entry, child, error)) return false;
        } else if (fs::is_regular_file(fs::status(entry, failure))) {
            if (!ReadWholeFile(entry, child.contents)) {
                error = "cannot read \"" + entry.string() + "\"";
                return false;
            }
        } else {
            continue;  // devices, sockets, links to folders: nothing a game reads
        }
        node.children.push_back(std::move(child));
    }
    return true;
}

} // namespace

bool ReadFolderTree(const std::string& folder, ArchiveTreeNode& root, std::string& error)
{
    // Whatever the caller's node held before is dropped, so children from an earlier read cannot
    // mix in.
    root = ArchiveTreeNode{};
    root.isDirectory = true;
    if (!fs::is_directory(folder)) {
        error = "\"" + folder + "\" is not a folder";
        return false;
    }
    return ReadFolder(folder, root, error);
}
