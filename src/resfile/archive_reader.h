// Reading an archive: its header and head block checked against the file,
// lookups of paths inside it, its directory tree, and the contents of its
// entries (read on demand, or decompressed whole for compressed entries).
// Every offset, size and count taken from the file is checked before use, so
// a damaged archive is refused or yields failed lookups, never a crash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resfile/archive_format.h"
#include "resfile/archive_key.h"
#include "resfile/file_source.h"

struct Archive {
    FileSource source;
    ArchiveKey key{};
    ArchiveHeader header;
    std::vector<uint8_t> head;  // the head block, unscrambled
};

// Takes `source` and reads the header with `key`, then with the fallback key
// when the magic is wrong. False (and the source closed) when the result is
// not a usable archive: bad magic or version, or a head block or root
// directory outside the file.
bool LoadArchive(FileSource source, const ArchiveKey& key, Archive& archive);
void CloseArchive(Archive& archive);

// Looks up `path` (components separated by "/" or "\"; "." stays, ".." goes up,
// a lone separator returns to the root) among the archive's files. Names
// compare with ASCII case folded and Shift-JIS bytes exact.
bool FindArchiveFile(const Archive& archive, std::string_view path, ArchiveFileEntry& entry);

// Absolute file offset of an entry's stored bytes, when they lie inside the
// file (the compressed stream for compressed entries, the contents otherwise).
bool EntryDataOffset(const Archive& archive, const ArchiveFileEntry& entry, uint64_t& offset);

// Reads `size` bytes of an uncompressed entry's contents from `position`,
// unscrambled. The caller keeps the range within the entry's data size.
bool ReadStoredEntryBytes(const Archive& archive, const ArchiveFileEntry& entry, uint64_t position, size_t size,
                          uint8_t* out);

// The whole contents of a file entry, decompressed when needed.
bool ReadArchiveEntry(const Archive& archive, const ArchiveFileEntry& entry, std::vector<uint8_t>& bytes);

struct ArchiveListing {
    std::string path;  // stored names joined by "/"
    ArchiveFileEntry entry;
};

// Every entry in depth-first table order. False when a name or table is
// damaged; what was listed before the damage stays in `listing`.
bool ListArchive(const Archive& archive, std::vector<ArchiveListing>& listing);
