// Fuzzes the archive reader: any bytes, taken as an unscrambled archive, must
// load or be refused, list, look up and read without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "resfile/archive_reader.h"
#include "resfile/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ArchiveKey Key = DeriveArchiveKey(DefaultArchiveKey());
    // Scramble first so the fuzzer's bytes are what the reader sees once it
    // has unscrambled them; otherwise it would have to discover the key.
    std::vector<uint8_t> bytes(data, data + size);
    ScrambleArchiveBytes(bytes.data(), bytes.size(), 0, Key);
    Archive archive;
    if (!LoadArchive(MemorySource(std::move(bytes)), Key, archive)) return 0;
    std::vector<ArchiveListing> listing;
    ListArchive(archive, listing);
    for (const ArchiveListing& item : listing) {
        ArchiveFileEntry entry;
        if (!FindArchiveFile(archive, item.path, entry)) continue;
        std::vector<uint8_t> contents;
        ReadArchiveEntry(archive, entry, contents);
        if (!IsCompressedEntry(entry) && entry.dataSize > 0) {
            uint8_t tail = 0;
            ReadStoredEntryBytes(archive, entry, entry.dataSize - 1, 1, &tail);
        }
    }
    ArchiveFileEntry entry;
    for (const char* path : {"a", "A/B", "../x", "\\a\\..\\b", "./a/./b", "\x95\x5C\\a"}) {
        FindArchiveFile(archive, path, entry);
    }
    CloseArchive(archive);
    return 0;
}
