// Resource files: a picture, sound or music path resolves to a loose file or to
// an entry of a .pac archive. The platform layer reads every resource here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Sets the archive extension (without the dot) and key string. Called once at
// start-up before anything is opened.
void ConfigureResourceArchives(const std::string& extension, const std::string& keyString);

// The key string this build was configured with.
const char* DefaultArchiveKey();

// Reads the whole resource at `path` (relative to the working directory) into
// `bytes`. False when it resolves to nothing that can be read.
bool ReadResourceFile(const std::string& path, std::vector<uint8_t>& bytes);
