// The table of open archives: at most 512 at once, shared by exact file path
// and reference-counted by the files opened from them. Archives whose count
// has fallen to zero stay open until the table is full and needs their slots.
#pragma once

#include <string>

#include "resfile/archive_reader.h"

constexpr int MaxOpenArchives = 512;

// The slot of the archive at `filePath`, its reference count raised; -1 when
// the file is not a usable archive or every slot holds a referenced archive.
int AcquireArchive(const std::string& filePath, const ArchiveKey& key);
void ReleaseArchive(int slot);
const Archive& ArchiveInSlot(int slot);

// Closes every archive that no open file refers to.
void CloseUnusedArchives();
int OpenArchiveCount();
