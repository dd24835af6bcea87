// Floor 0 of src/ (resfile): includes nothing of the game's other folders.
// Resource files: a picture, sound or music path resolves to a loose file or to
// an entry of a .pac archive. The platform layer reads every resource here.
//
// A path is resolved against the working directory: if a folder on the way has
// an archive beside it ("graphic.pac" for "graphic/..."; on disk the archive's
// name may differ from the path in letter case), the rest of the path is looked
// up inside that archive, with ASCII case ignored, and a miss there is a miss:
// the loose file is not tried. Paths use "/" or "\" between folders. The mod
// folders in use are looked in the same way first, the latest first (see
// resource_overlay.h).
#pragma once

#include <cstddef>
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

// ---- Reading a resource piece by piece -------------------------------------
// At most 512 resources are open at once. Handles are >= 0; -1 is failure, and
// every operation below given a bad handle does nothing.

constexpr int MaxOpenResourceFiles = 512;

enum class ResourceSeekOrigin { Start, Current, End };

int OpenResourceFile(const std::string& path);
// Reads up to size * count bytes at the current position; returns the number
// of bytes read (fewer at the end of the resource).
size_t ReadResourceBytes(int handle, void* buffer, size_t size, size_t count);
// Moves the position; it is clamped to 0 ... the resource's size.
bool SeekResourceFile(int handle, int64_t offset, ResourceSeekOrigin origin);
int64_t TellResourceFile(int handle);
int64_t ResourceFileSize(int handle);
// True once a read has reached the end of the resource; a seek clears it.
bool ResourceFileAtEnd(int handle);
void CloseResourceFile(int handle);
