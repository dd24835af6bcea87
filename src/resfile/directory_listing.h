// The archives a folder holds, by name with ASCII case folded. Every resource
// path walks all of its folders from the root looking for an archive beside
// each one, and most of those folders (the game's own, and the ones above it,
// which may hold thousands of files) never change while the game runs; their
// listings are kept and read again only when the folder changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// True for a regular file (or a link to one).
bool IsRegularFile(const std::string& path);

// The regular files in `directory` ("" is the root) whose name, ASCII case
// folded, is `foldedName`, each as its real name, smallest first.
// `foldedName` must end with `foldedSuffix`, a dot and an extension
// (".PAC"); only names with that ending are kept. False when the folder
// cannot be listed.
bool FilesFoldingTo(const std::string& directory, const std::string& foldedName, const std::string& foldedSuffix,
                    std::vector<std::string>& files);

// Whether a listing read at `nowNs` of a folder with these modification and
// change times (nanoseconds) may be kept: only once the folder has been still
// long enough that a later change cannot carry the same times.
bool ListingMayBeKept(int64_t modifiedNs, int64_t changedNs, int64_t nowNs);
