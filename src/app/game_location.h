// Where the game plays from, and where it keeps the player's saved files.
//
// A working directory that holds a game (data/CmnFileDat.dat) is played where it
// is, saved files beside it: that is how modders and the tools run a game tree.
// Otherwise the game installed with the program is played, from the data
// directory next to the program's own (bin/../share/tessaroon/game, so an
// installed tree can be moved as a whole), or the game built beside it in a
// build tree (build/tessaroon plays build/game). An installed or built game is
// shared and may be read-only, so its saved files live in the player's data
// directory: $XDG_DATA_HOME/tessaroon, by default ~/.local/share/tessaroon.
#pragma once

#include <string>

struct GameLocationInputs {
    std::string workingDir;       // absolute
    std::string executablePath;   // absolute; empty when unknown
    std::string xdgDataHome;      // the environment's value; empty when unset
    std::string homeDir;          // empty when unknown
};

struct GameLocation {
    std::string gameDir;        // absolute
    std::string savedDataDir;   // empty: the saved files live in gameDir
};

// The game directory installed beside the program, relative to the program's
// own directory (set by the build from the install layout).
extern const char* const InstalledGameFromProgram;

// True when `dir` holds a game: its common file table exists.
bool HoldsGame(const std::string& dir);

// The player's data directory for saved files: $XDG_DATA_HOME/tessaroon when
// that is an absolute path (the XDG rule: a relative one is ignored), else
// HOME/.local/share/tessaroon; empty when neither is known.
std::string PlayerDataDir(const std::string& xdgDataHome, const std::string& homeDir);

// Decides where to play. False with `error` when no game is found.
bool FindGameLocation(const GameLocationInputs& inputs, GameLocation& location, std::string& error);

// The game named on the command line: played where it is, its saved files
// beside it like a modder's tree, or in the player's data directory when the
// game's directory is read-only. False with `error` when `dir` holds no game.
bool NamedGameLocation(const std::string& dir, const GameLocationInputs& inputs, GameLocation& location,
                       std::string& error);

// The inputs of this process: working directory, /proc/self/exe, XDG_DATA_HOME
// and HOME (or the password database's home when HOME is unset).
GameLocationInputs CurrentGameLocationInputs();

// Creates `dir` and its missing parents (new ones private to the player, as the
// XDG rule asks). False with `error` when it cannot be made.
bool PrepareDataDir(const std::string& dir, std::string& error);

// Enters the game directory and points the saved files at their directory.
// False with `error` when the game directory cannot be entered; a saved-data
// directory that cannot be made only warns (the game plays on from memory).
bool UseGameLocation(const GameLocation& location, std::string& error);
