/*
 * Opens a scrambled archive, keeps its head block unscrambled in memory, and answers path lookups,
 * content reads and tree listings from it. LoadArchive has to succeed first: it settles which key
 * applies and brings in the head block that the lookups work on. Names, file entries and directory
 * records are found by offsets inside that block, while entry contents stay in the source and are
 * read and unscrambled on request. Range checks are done in 64-bit arithmetic before the head
 * block is touched, because the offsets come from the file.
 */
#include "resfile/archive_reader.h"

#include <cstring>

#include "resfile/archive_name.h"
#include "resfile/little_endian.h"
#include "resfile/lz_decompress.h"

namespace {

ArchiveHeader ParseHeader(const uint8_t* p)
{
    ArchiveHeader header;
    header.magic = ReadLe16(p);
    header.version = ReadLe16(p + 2);
    header.headSize = ReadLe32(p + 4);
    header.dataStart = ReadLe32(p + 8);
    header.headStart = ReadLe32(p + 12);
    header.fileTableStart = ReadLe32(p + 16);
    header.directoryTableStart = ReadLe32(p + 20);
    return header;
}

// Works on a copy so that the raw bytes survive for a second attempt with another key. The header
// sits at file offset 0, which is therefore the offset given for the XOR.
ArchiveHeader UnscrambleHeader(const uint8_t* raw, const ArchiveKey& key)
{
    uint8_t copy[ArchiveHeaderSize];
    std::memcpy(copy, raw, sizeof(copy));
    ScrambleArchiveBytes(copy, sizeof(copy), 0, key);
    return ParseHeader(copy);
}

// Comparing `size` with the space left, rather than adding it to `offset`, cannot wrap. With a
// 100-byte head, offset 96 and size 4 fit, size 5 does not, and offset 101 is refused before the
// subtraction could underflow.
bool HeadRangeFits(const Archive& archive, uint64_t offset, uint64_t size)
{
    return offset <= archive.head.size() && size <= archive.head.size() - offset;
}

// `offset` counts bytes from the start of the directory table. It is passed by value, so a caller
// may hand in a field of the same `directory` that is being overwritten, as the ".." step of
// FindArchiveFile does. On failure `directory` is left unchanged.
bool ReadDirectoryRecord(const Archive& archive, uint32_t offset, ArchiveDirectory& directory)
{
    uint64_t at = static_cast<uint64_t>(archive.header.directoryTableStart) + offset;
    if (!HeadRangeFits(archive, at, DirectoryRecordSize)) return false;
    const uint8_t* p = archive.head.data() + at;
    directory.selfOffset = ReadLe32(p);
    directory.parentOffset = ReadLe32(p + 4);
    directory.fileCount = ReadLe32(p + 8);
    directory.firstFileOffset = ReadLe32(p + 12);
    return true;
}

// firstFileOffset is a byte offset into the file table, not an entry number; only `index` is
// scaled by the entry size, which depends on the archive version.
uint64_t FileEntryOffset(const Archive& archive, const ArchiveDirectory& directory, uint32_t index)
{
    return static_cast<uint64_t>(archive.header.fileTableStart) + directory.firstFileOffset +
           static_cast<uint64_t>(index) * FileEntrySize(archive.header.version);
}

// The whole run of a directory's entries must lie in the head block before any
// of them is read; this also bounds the loops over a damaged count.
bool DirectoryEntriesFit(const Archive& archive, const ArchiveDirectory& directory)
{
    uint64_t bytes = static_cast<uint64_t>(directory.fileCount) * FileEntrySize(archive.header.version);
    return HeadRangeFits(archive, FileEntryOffset(archive, directory, 0), bytes);
}

// Does no range check of its own: DirectoryEntriesFit must have passed for this directory, and
// `index` must be below its fileCount.
ArchiveFileEntry ReadFileEntry(const Archive& archive, const ArchiveDirectory& directory, uint32_t index)
{
    const uint8_t* p = archive.head.data() + FileEntryOffset(archive, directory, index);
    ArchiveFileEntry entry;
    entry.nameAddress = ReadLe32(p);
    entry.attributes = ReadLe32(p + 4);
    entry.creationTime = ReadLe64(p + 8);
    entry.lastAccessTime = ReadLe64(p + 16);
    entry.lastWriteTime = ReadLe64(p + 24);
    entry.dataAddress = ReadLe32(p + 32);
    entry.dataSize = ReadLe32(p + 36);
    // Older entries end after dataSize, so reading four more bytes would run into the next entry;
    // the field gets the uncompressed marker instead.
    entry.compressedSize = archive.header.version >= FirstCompressingVersion ? ReadLe32(p + 40) : StoredUncompressed;
    return entry;
}

// A name record holds the unit count, the parity, the folded padded name and then the name as
// spelled. The two cheap numbers are compared first, and the second range check covers the bytes
// that memcmp goes on to read.
bool NameMatches(const Archive& archive, uint32_t nameAddress, const SearchName& name)
{
    if (!HeadRangeFits(archive, nameAddress, 4)) return false;
    const uint8_t* p = archive.head.data() + nameAddress;
    if (ReadLe16(p) != name.unitCount || ReadLe16(p + 2) != name.parity) return false;
    if (!HeadRangeFits(archive, nameAddress + 4ull, name.padded.size())) return false;
    return std::memcmp(p + 4, name.padded.data(), name.padded.size()) == 0;
}

// Skips the four-byte prefix and the folded copy to reach the original spelling. For "Ab.txt" the
// unit count is 2, so the name starts 4 + 2 * 4 = 12 bytes after nameAddress. The search for the
// terminator stops at the end of the head block, and a name without one is refused.
bool ReadStoredName(const Archive& archive, uint32_t nameAddress, std::string& name)
{
    if (!HeadRangeFits(archive, nameAddress, 4)) return false;
    uint64_t start = nameAddress + 4ull + ReadLe16(archive.head.data() + nameAddress) * 4ull;
    if (start >= archive.head.size()) return false;
    const uint8_t* first = archive.head.data() + start;
    const void* end = std::memchr(first, 0, archive.head.size() - start);
    if (!end) return false;
    name.assign(reinterpret_cast<const char*>(first), static_cast<const uint8_t*>(end) - first);
    return true;
}

// Scans the entries in table order and returns the first match, so of two entries with the same
// folded name only the earlier can be found.
bool FindInDirectory(const Archive& archive, const ArchiveDirectory& directory, std::string_view component,
                     ArchiveFileEntry& found)
{
    SearchName name = MakeSearchName(component);
    if (name.unitCount == 0 || !DirectoryEntriesFit(archive, directory)) return false;
    for (uint32_t i = 0; i < directory.fileCount; ++i) {
        ArchiveFileEntry entry = ReadFileEntry(archive, directory, i);
        if (NameMatches(archive, entry.nameAddress, name)) {
            found = entry;
            return true;
        }
    }
    return false;
}

} // namespace

bool LoadArchive(FileSource source, const ArchiveKey& key, Archive& archive)
{
    archive = Archive{};
    archive.source = std::move(source);
    uint8_t raw[ArchiveHeaderSize];
    bool usable = ReadSourceBytes(archive.source, 0, sizeof(raw), raw);
    if (usable) {
        archive.key = key;
        archive.header = UnscrambleHeader(raw, key);
        // The fallback is tried only for a wrong magic; a header with the right magic but an
        // unsupported version is refused without a second attempt. The key that was used last
        // stays in the archive for all later reads.
        if (archive.header.magic != ArchiveMagic) {
            archive.key = FallbackArchiveKey();
            archive.header = UnscrambleHeader(raw, archive.key);
        }
        const ArchiveHeader& header = archive.header;
        // Checking the head range against the source here also keeps a damaged headSize from
        // causing an allocation larger than the file.
        usable = header.magic == ArchiveMagic && header.version <= NewestArchiveVersion &&
                 SourceRangeFits(archive.source, header.headStart, header.headSize);
    }
    if (usable) {
        archive.head.resize(archive.header.headSize);
        usable = ReadSourceBytes(archive.source, archive.header.headStart, archive.head.size(), archive.head.data());
        ScrambleArchiveBytes(archive.head.data(), archive.head.size(), archive.header.headStart, archive.key);
        // The root record is read only to prove that it is there; lookups and listings read it
        // again for themselves.
        ArchiveDirectory root;
        usable = usable && ReadDirectoryRecord(archive, 0, root);
    }
    if (!usable) CloseArchive(archive);
    return usable;
}

void CloseArchive(Archive& archive)
{
    CloseFileSource(archive.source);
    archive = Archive{};
}

bool FindArchiveFile(const Archive& archive, std::string_view path, ArchiveFileEntry& entry)
{
    ArchiveDirectory root;
    if (!ReadDirectoryRecord(archive, 0, root)) return false;
    ArchiveDirectory directory = root;
    size_t pos = 0;
    while (true) {
        // A component consumes the one separator after it, so a separator met here is a leading or
        // doubled one and restarts at the root. For "a//b", "a" must be a directory, and then "b"
        // is looked up in the root.
        if (pos < path.size() && IsPathSeparator(path[pos])) {
            directory = root;
            ++pos;
            continue;
        }
        size_t length = PathComponentLength(path.substr(pos));
        std::string_view component = path.substr(pos, length);
        // Without `last`, a separator follows, so the extra step leaves `pos` at most at
        // path.size(), where substr is still valid. A trailing separator, as in "a/", then gives
        // an empty component.
        bool last = pos + length >= path.size();
        pos += last ? length : length + 1;
        if (component.empty()) return false;  // the path names a directory, not a file
        if (component == ".") {
            if (last) return false;
        } else if (component == "..") {
            if (last || directory.parentOffset == RootParent) return false;
            if (!ReadDirectoryRecord(archive, directory.parentOffset, directory)) return false;
        } else {
            ArchiveFileEntry found;
            if (!FindInDirectory(archive, directory, component, found)) return false;
            if (last) {
                if (IsDirectoryEntry(found)) return false;
                entry = found;
                return true;
            }
            // For a directory entry, dataAddress is an offset into the directory table rather than
            // into the data area.
            if (!IsDirectoryEntry(found) || !ReadDirectoryRecord(archive, found.dataAddress, directory)) return false;
        }
    }
}

// The range tested is that of the bytes in the file: the compressed size for a compressed entry,
// the data size otherwise. `offset` is written even when the result is false, so it counts only
// after success.
bool EntryDataOffset(const Archive& archive, const ArchiveFileEntry& entry, uint64_t& offset)
{
    uint64_t stored = IsCompressedEntry(entry) ? entry.compressedSize : entry.dataSize;
    offset = static_cast<uint64_t>(archive.header.dataStart) + entry.dataAddress;
    return SourceRangeFits(archive.source, offset, stored);
}

bool ReadStoredEntryBytes(const Archive& archive, const ArchiveFileEntry& entry, uint64_t position, size_t size,
                          uint8_t* out)
{
    uint64_t offset = 0;
    // `position` is compared first so that the subtraction cannot underflow; a zero-size read
    // exactly at the end passes this test.
    if (!EntryDataOffset(archive, entry, offset) || position > entry.dataSize || size > entry.dataSize - position) {
        return false;
    }
    if (!ReadSourceBytes(archive.source, offset + position, size, out)) return false;
    // The key follows absolute file offsets, so a read from the middle of an entry must pass its
    // own position and not the start of the entry.
    ScrambleArchiveBytes(out, size, offset + position, archive.key);
    return true;
}

bool ReadArchiveEntry(const Archive& archive, const ArchiveFileEntry& entry, std::vector<uint8_t>& bytes)
{
    uint64_t offset = 0;
    // Directories are turned away first because their dataAddress does not point at contents.
    if (IsDirectoryEntry(entry) || !EntryDataOffset(archive, entry, offset)) return false;
    if (!IsCompressedEntry(entry)) {
        bytes.resize(entry.dataSize);
        return ReadStoredEntryBytes(archive, entry, 0, bytes.size(), bytes.data());
    }
    // A declared size no stream of this length could produce is refused before
    // anything that large is allocated.
    if (entry.compressedSize < LzHeaderSize ||
        entry.dataSize > static_cast<uint64_t>(entry.compressedSize) * LzMaxExpansion) {
        return false;
    }
    std::vector<uint8_t> stream(entry.compressedSize);
    if (!ReadSourceBytes(archive.source, offset, stream.size(), stream.data())) return false;
    ScrambleArchiveBytes(stream.data(), stream.size(), offset, archive.key);
    bytes.resize(entry.dataSize);
    return LzDecompress(stream.data(), stream.size(), bytes.data(), bytes.size());
}

// Walks the tree with an explicit stack, so deep nesting does not use up the call stack. A
// directory is listed before its children, and results are appended to whatever `listing` already
// holds.
bool ListArchive(const Archive& archive, std::vector<ArchiveListing>& listing)
{
    struct Pending {
        ArchiveDirectory directory;
        std::string prefix;
        uint32_t next = 0;
    };
    ArchiveDirectory root;
    if (!ReadDirectoryRecord(archive, 0, root)) return false;
    // Each directory record and each entry position is visited once, so a
    // damaged tree that loops or shares entries cannot list forever.
    std::vector<bool> directorySeen(archive.head.size() + 1, false);
    std::vector<bool> entrySeen(archive.head.size() + 1, false);
    directorySeen[0] = true;
    std::vector<Pending> stack{Pending{root, "", 0}};
    while (!stack.empty()) {
        Pending& top = stack.back();
        // Checked when a directory is first reached, before any of its entries is read; this also
        // keeps entryOffset within the bounds of entrySeen.
        if (top.next == 0 && !DirectoryEntriesFit(archive, top.directory)) return false;
        if (top.next >= top.directory.fileCount) {
            stack.pop_back();
            continue;
        }
        uint64_t entryOffset = FileEntryOffset(archive, top.directory, top.next);
        if (entrySeen[entryOffset]) return false;
        entrySeen[entryOffset] = true;
        // `next` advances before a child is pushed, so the parent resumes at the following entry
        // once the child is popped.
        ArchiveFileEntry entry = ReadFileEntry(archive, top.directory, top.next++);
        std::string name;
        if (!ReadStoredName(archive, entry.nameAddress, name)) return false;
        std::string path = top.prefix + name;
        listing.push_back(ArchiveListing{path, entry});
        if (IsDirectoryEntry(entry)) {
            ArchiveDirectory child;
            // The record must be read first: its range check proves that dataAddress is a valid
            // index into directorySeen.
            if (!ReadDirectoryRecord(archive, entry.dataAddress, child) || directorySeen[entry.dataAddress]) {
                return false;
            }
            directorySeen[entry.dataAddress] = true;
            // push_back may move the stack and leave `top` dangling, so `top` is not used after
            // this point.
            stack.push_back(Pending{child, path + "/", 0});
        }
    }
    return true;
}
