/*
 * Collects the texts of the controller mapping files: ControllerMappingPaths settles the
 * candidates and their order, and ReadControllerMappingFiles opens them in that order, passing
 * over those that do not open.
 */
#include "app/controller_mapping_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/saved_data.h"

namespace {

bool SameFile(const std::string& a, const std::string& b)
{
    // Resolving both sides lets a relative and an absolute spelling of one file match, even where
    // the file does not exist.
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

} // namespace

std::vector<std::string> ControllerMappingPaths(const std::string& savedFilesPath, const char* environmentPath)
{
    std::vector<std::string> paths;
    for (const std::string& path : {savedFilesPath, std::string(ControllerMappingFileName),
                                    std::string(environmentPath != nullptr ? environmentPath : "")}) {
        // An unset environment variable comes in as null, becomes an empty string above and is
        // dropped here.
        if (path.empty()) continue;
        bool seen = false;
        for (const std::string& earlier : paths) seen = seen || SameFile(earlier, path);
        // A path met again is left out, so the file keeps its first place in the order.
        if (!seen) paths.push_back(path);
    }
    return paths;
}

std::vector<ControllerMappingText> ReadControllerMappingFiles()
{
    std::vector<ControllerMappingText> files;
    for (const std::string& path :
         ControllerMappingPaths(SavedDataPath(ControllerMappingFileName), std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"))) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;  // no file there: nothing to add
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({path, text.str()});
    }
    return files;
}
