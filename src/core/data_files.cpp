/*
 * An empty answer from the overlay means `path` is used as given.
 */
#include "core/data_files.h"

#include "resfile/resource_overlay.h"

std::string DataFilePath(const std::string& path)
{
    const std::string modded = OverlaidLooseFile(path);
    return modded.empty() ? path : modded;
}
