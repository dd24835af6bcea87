// Bytes read on demand at absolute offsets: an archive or a loose resource
// file kept open, or an archive held whole in memory. Reads are exact or fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileSource {
    int descriptor = -1;          // open file, or -1 when in memory / closed
    std::vector<uint8_t> memory;  // the whole file when held in memory
    bool inMemory = false;
    uint64_t size = 0;
};

// Opens a regular file for on-demand reading. False when it is not one.
bool OpenFileSource(const std::string& path, FileSource& source);
FileSource MemorySource(std::vector<uint8_t> bytes);
void CloseFileSource(FileSource& source);

// Copies `size` bytes at `offset`; false (and nothing promised in `out`) when
// any of them lies past the end or the read fails.
bool ReadSourceBytes(const FileSource& source, uint64_t offset, size_t size, uint8_t* out);

// True when [offset, offset + size) lies inside the source.
bool SourceRangeFits(const FileSource& source, uint64_t offset, uint64_t size);
