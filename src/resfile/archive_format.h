// The .pac layout: a 24-byte header, a data area and a head block holding the
// name table, the file table and the directory table. Plain records of the
// fields; all integers little-endian and stored scrambled (archive_key.h).
#pragma once

#include <cstdint>

constexpr uint16_t ArchiveMagic = 0x5844;  // "DX"
constexpr uint16_t NewestArchiveVersion = 3;
constexpr uint32_t ArchiveHeaderSize = 24;
constexpr uint32_t DirectoryRecordSize = 16;
constexpr uint32_t DirectoryAttribute = 0x10;
constexpr uint32_t PlainFileAttribute = 0x20;
constexpr uint32_t StoredUncompressed = 0xFFFFFFFF;
constexpr uint32_t RootParent = 0xFFFFFFFF;
// Versions 2 and later add the compressed size to each file entry.
constexpr uint16_t FirstCompressingVersion = 2;

inline uint32_t FileEntrySize(uint16_t version) { return version >= FirstCompressingVersion ? 44 : 40; }

struct ArchiveHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t headSize = 0;
    uint32_t dataStart = 0;
    uint32_t headStart = 0;
    uint32_t fileTableStart = 0;       // relative to the head block
    uint32_t directoryTableStart = 0;  // relative to the head block
};

struct ArchiveFileEntry {
    uint32_t nameAddress = 0;  // into the name table
    uint32_t attributes = 0;
    uint64_t creationTime = 0;  // Windows file times: 100 ns since 1601
    uint64_t lastAccessTime = 0;
    uint64_t lastWriteTime = 0;
    uint32_t dataAddress = 0;  // file: relative to data start; directory: its record's offset
    uint32_t dataSize = 0;
    uint32_t compressedSize = StoredUncompressed;
};

struct ArchiveDirectory {
    uint32_t selfOffset = 0;
    uint32_t parentOffset = RootParent;
    uint32_t fileCount = 0;
    uint32_t firstFileOffset = 0;  // relative to the file table
};

inline bool IsDirectoryEntry(const ArchiveFileEntry& entry) { return (entry.attributes & DirectoryAttribute) != 0; }
inline bool IsCompressedEntry(const ArchiveFileEntry& entry) { return entry.compressedSize != StoredUncompressed; }
