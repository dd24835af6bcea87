// Whole-file input and output for the packer: reading an archive file into a
// checked archive, and writing files so a failed run leaves no half-written one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resfile/archive_reader.h"

// Opens `path` as an archive with the configured key (or the fallback key).
bool LoadArchiveForTool(const std::string& path, Archive& archive, std::string& error);

// Writes `bytes` to a temporary file beside `path` and renames it into place.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
