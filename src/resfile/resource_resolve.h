// Which file a resource path names: an entry of a .pac archive found by
// walking the path's folders, or the loose file. Holds the archive settings
// and the memory of the last archive used.
#pragma once

#include <string>

#include "resfile/archive_format.h"
#include "resfile/archive_key.h"

// Sets the archive extension (empty: "DXA"; cut to 63 characters) and key,
// and forgets archives opened under the old settings that nothing uses.
void SetArchiveSettings(const std::string& extension, const ArchiveKey& key);

struct ResolvedResource {
    int archiveSlot = -1;       // holds a reference when >= 0; the entry is inside that archive
    ArchiveFileEntry entry;
    std::string loosePath;      // when archiveSlot is -1
};

// Resolves `path` against the working directory. False when an archive covers
// the path's folder but lacks the file: there is no fall-back to a loose file
// then. A loose result is not checked for existence.
bool ResolveResource(const std::string& path, ResolvedResource& resolved);
