/*
 * Splits the pattern at its last slash, then tests each regular file of that one directory against
 * the rest, without descending into subdirectories. A directory that can't be opened gives an
 * empty list.
 */
#include "core/file_list.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>

std::vector<std::string> ListFiles(const std::string& pattern)
{
    namespace fs = std::filesystem;
    const size_t slash = pattern.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash);
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from `error`, so an entry whose type can't be read is skipped without ending
        // the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        // FNM_PERIOD keeps names with a leading dot from matching a wildcard there.
        if (fnmatch(namePattern.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(name);
    }
    // The directory's own order is arbitrary on Linux; sorted names keep runs reproducible.
    std::sort(names.begin(), names.end());
    return names;
}
