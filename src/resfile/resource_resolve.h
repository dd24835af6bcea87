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

// Resolves `path` against the mod folders in use (see resource_overlay.h),
// latest first, then the working directory. False when an archive covers
// the path's folder but lacks the file: there is no fall-back to a loose file
// then. A loose result is not checked for existence.
bool ResolveResource(const std::string& path, ResolvedResource& resolved);

// The folder of the chosen language ("en"), or "" for none. While one is set,
// a relative path "top/rest" resolves to "top/<folder>/rest" when that exists
// (as a loose file or in its archive), and to "top/rest" otherwise.
void SetResourceLanguageFolder(const std::string& folder);
const std::string& ResourceLanguageFolder();

// "top/<folder>/rest" for the relative path "top/rest"; "" for an absolute
// path, a path without a folder, or an empty folder. Shift-JIS names are kept whole.
std::string LanguageVersionPath(const std::string& path, const std::string& folder);
