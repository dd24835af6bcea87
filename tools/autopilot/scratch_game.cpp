/*
 * Prepares a scratch directory in which the game can run without its saves in the original
 * directory being replaced. The saved files are read into memory once, the remaining entries are
 * linked, and the saves are then written as real files before a run. All three steps share one
 * list of names, so a file counted as a save is never linked.
 */
#include "scratch_game.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const SavedNames[] = {"Config.dat", "SaveData.dat", "RankData.dat", "Settings.json"};

bool IsSavedName(const std::string& name)
{
    for (const char* saved : SavedNames) {
        if (name == saved) return true;
    }
    return false;
}

// SaveData.dat holds one little-endian 32-bit value: the story progress.
std::string ProgressBytes(int progress)
{
    std::string bytes(4, '\0');
    // Lowest byte first: 300 is 0x12C and becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((progress >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

SavedFiles ReadSavedFiles(const std::string& gameDir, int storyProgress)
{
    SavedFiles saved;
    for (const char* name : SavedNames) {
        // The progress file is made up here even when the game directory has none.
        if (storyProgress >= 0 && std::string(name) == "SaveData.dat") {
            saved.files.emplace_back(name, ProgressBytes(storyProgress));
            continue;
        }
        std::ifstream in(fs::path(gameDir) / name, std::ios::binary);
        // A missing save is left out of the list, so restoring leaves it absent too.
        if (!in) continue;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        saved.files.emplace_back(name, bytes.str());
    }
    return saved;
}

bool LinkScratchGame(const std::string& gameDir, const std::string& scratchDir, std::string& error)
{
    std::error_code code;
    fs::create_directories(scratchDir, code);
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir, code)) {
        const std::string name = entry.path().filename().string();
        if (IsSavedName(name)) continue;
        const fs::path link = fs::path(scratchDir) / name;
        // A link from an earlier call would make create_symlink fail; remove takes away the link
        // itself, not its target.
        fs::remove(link, code);
        // A relative target would be resolved from the link's own folder, hence the absolute path.
        fs::create_symlink(fs::absolute(entry.path()), link, code);
        if (code) {
            error = "cannot link " + link.string() + ": " + code.message();
            return false;
        }
    }
    // When gameDir cannot be opened the loop runs zero times and the iterator's error is still in
    // code.
    if (code) {
        error = "cannot read " + gameDir + ": " + code.message();
        return false;
    }
    return true;
}

bool RestoreSavedFiles(const std::string& scratchDir, const SavedFiles& saved)
{
    std::error_code code;
    // Every known save goes first, so one created by the last run cannot survive when `saved`
    // lacks it.
    for (const char* name : SavedNames) fs::remove(fs::path(scratchDir) / name, code);
    for (const auto& [name, bytes] : saved.files) {
        std::ofstream out(fs::path(scratchDir) / name, std::ios::binary);
        out << bytes;
        if (!out) return false;
    }
    return true;
}
