// `build`: a folder on disk, read recursively into an archive tree.
#pragma once

#include <string>

#include "resfile/archive_writer.h"

// Reads every regular file and folder under `folder` (names as they are on
// disk, children sorted by their bytes so builds are repeatable). Links to
// folders are not followed, so a link cycle cannot make the walk endless.
bool ReadFolderTree(const std::string& folder, ArchiveTreeNode& root, std::string& error);
