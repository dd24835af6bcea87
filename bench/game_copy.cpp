/*
 * Builds and removes a temporary directory of symbolic links to a game tree, leaving out the
 * player's files. An empty string stands for failure throughout, and RemoveGameCopy accepts it.
 */
#include "game_copy.h"

#include "core/saved_data.h"
#include "core/settings_file.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The player's files: a benchmark measures the game as shipped.
const std::string PlayerFiles[] = {ConfigFileName, SaveFileName, RankFileName, SettingsFileName, "screenshot.png"};

} // namespace

bool IsPlayerFile(const std::string& name)
{
    for (const std::string& file : PlayerFiles) {
        // rfind from position 0 is a prefix test, so any suffix after ".tmp-" matches.
        if (name == file || name.rfind(file + ".tmp-", 0) == 0) return true;
    }
    return false;
}

std::string LinkGameCopy(const std::string& tree)
{
    std::error_code error;
    const fs::path source = fs::absolute(tree, error);
    if (error || !fs::is_directory(source, error)) return "";
    std::string copy = (fs::temp_directory_path(error) / "tessaroon-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so copy then holds the real path.
    if (error || mkdtemp(copy.data()) == nullptr) return "";
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (!IsPlayerFile(name.string())) fs::create_symlink(it->path(), fs::path(copy) / name, error);
    }
    // A failure midway removes the partly linked directory.
    if (error) {
        RemoveGameCopy(copy);
        return "";
    }
    return copy;
}

void RemoveGameCopy(const std::string& copy)
{
    std::error_code ignored;
    if (!copy.empty()) fs::remove_all(copy, ignored);
}
