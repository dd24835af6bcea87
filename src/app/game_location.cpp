/*
 * Settles which directory the game plays from and where its saved files go, then moves the process
 * there. CurrentGameLocationInputs gathers what the machine says, FindGameLocation or
 * NamedGameLocation turns that into a GameLocation, and UseGameLocation puts it into effect. The
 * choosing must come first, because UseGameLocation changes the working directory that relative
 * paths are resolved against.
 */
#include "app/game_location.h"

#include "core/saved_data.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TESSAROON_GAME_FROM_PROGRAM
// The fallback when the build defines no path of its own.
#define TESSAROON_GAME_FROM_PROGRAM "../share/tessaroon/game"
#endif

const char* const InstalledGameFromProgram = TESSAROON_GAME_FROM_PROGRAM;

namespace fs = std::filesystem;

bool HoldsGame(const std::string& dir)
{
    std::error_code error;
    // The error_code form makes a path that cannot be examined count as no game instead of
    // throwing.
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / "data" / "CmnFileDat.dat", error);
}

std::string PlayerDataDir(const std::string& xdgDataHome, const std::string& homeDir)
{
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return (fs::path(xdgDataHome) / "tessaroon").string();
    if (!homeDir.empty()) return (fs::path(homeDir) / ".local" / "share" / "tessaroon").string();
    return "";
}

bool FindGameLocation(const GameLocationInputs& inputs, GameLocation& location, std::string& error)
{
    if (HoldsGame(inputs.workingDir)) {
        // The empty second field keeps the saved files in the game's own directory.
        location = {inputs.workingDir, ""};
        return true;
    }
    if (!inputs.executablePath.empty()) {
        const fs::path programDir = fs::path(inputs.executablePath).parent_path();
        // The installed game is tried before the one in a build tree. With the fallback path, a
        // program in /usr/bin looks in /usr/bin/../share/tessaroon/game, which is stored as
        // /usr/share/tessaroon/game.
        for (const fs::path& candidate : {programDir / InstalledGameFromProgram, programDir / "game"}) {
            if (HoldsGame(candidate.string())) {
                location = {candidate.lexically_normal().string(),
                            PlayerDataDir(inputs.xdgDataHome, inputs.homeDir)};
                return true;
            }
        }
    }
    error = "no game found: neither the working directory nor the program's data directory holds "
            "data/CmnFileDat.dat";
    return false;
}

bool NamedGameLocation(const std::string& dir, const GameLocationInputs& inputs, GameLocation& location,
                       std::string& error)
{
    if (!HoldsGame(dir)) {
        error = "\"" + dir + "\" holds no game (no data/CmnFileDat.dat)";
        return false;
    }
    // Made absolute while the working directory is still the one the player typed the path in.
    const std::string gameDir = fs::absolute(dir).lexically_normal().string();
    const bool writable = access(gameDir.c_str(), W_OK) == 0;
    location = {gameDir, writable ? "" : PlayerDataDir(inputs.xdgDataHome, inputs.homeDir)};
    return true;
}

GameLocationInputs CurrentGameLocationInputs()
{
    GameLocationInputs inputs;
    std::error_code error;
    inputs.workingDir = fs::current_path(error).string();
    inputs.executablePath = fs::read_symlink("/proc/self/exe", error).string();
    // getenv returns null for an unset variable, which a std::string must not be built from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) inputs.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) {
        inputs.homeDir = home;
    } else if (const passwd* entry = getpwuid(getuid())) {
        // Reached only when HOME is unset; a HOME set to nothing stays empty.
        inputs.homeDir = entry->pw_dir;
    }
    return inputs;
}

bool PrepareDataDir(const std::string& dir, std::string& error)
{
    std::error_code failure;
    // Walks down from the root, since mkdir makes one level at a time: for /home/a/.local it
    // visits /, /home, /home/a and /home/a/.local.
    for (fs::path part; const fs::path& piece : fs::path(dir)) {
        part /= piece;
        if (fs::is_directory(part, failure)) continue;
        // Looking again after a failed mkdir accepts a directory that another process made in
        // between.
        if (mkdir(part.c_str(), 0700) != 0 && !fs::is_directory(part, failure)) {
            error = "cannot create \"" + part.string() + "\"";
            return false;
        }
    }
    return true;
}

bool UseGameLocation(const GameLocation& location, std::string& error)
{
    std::error_code failure;
    fs::current_path(location.gameDir, failure);
    if (failure) {
        error = "cannot enter \"" + location.gameDir + "\": " + failure.message();
        return false;
    }
    // Set only after the move succeeded, so a failed call leaves the earlier value in place.
    SavedDataDir = location.savedDataDir;
    std::string why;
    if (!SavedDataDir.empty() && !PrepareDataDir(SavedDataDir, why)) {
        // Only a warning: the function still returns true and SavedDataDir keeps its value.
        std::fprintf(stderr, "Tessaroon: %s; the saved files will not be kept\n", why.c_str());
    }
    return true;
}
