// The three saved-data files, in the working directory unless SavedDataDir says
// otherwise: "Config.dat" (button
// mapping and difficulty, 44 bytes), "SaveData.dat" (story progress, 4 bytes)
// and "RankData.dat" (the high-score table, 160 bytes). Each is the raw
// little-endian image of its record, no header.
//
// Memory is what counts once the game runs: a file that is missing is created
// from memory, a short file leaves what it lacks as it was in memory, and a
// file that cannot be written leaves the game running on memory (with one
// warning on stderr).
#pragma once

#include <string>

inline constexpr const char* ConfigFileName = "Config.dat";
inline constexpr const char* SaveFileName = "SaveData.dat";
inline constexpr const char* RankFileName = "RankData.dat";

// The directory of the three files; empty for the working directory.
extern std::string SavedDataDir;

// The subfolder of SavedDataDir that keeps the saved files of the set of mods
// playing ("modded/<ids>", see core/mod_set.h); empty for the unmodded game.
extern std::string SavedSetFolder;

// Where the saved file `name` lives: inside SavedDataDir when one is set, in
// its subfolder for the mods playing when there are some.
std::string SavedDataPath(const char* name);
// Where a file of the player's own lives, shared by every set of mods
// (Settings.json): inside SavedDataDir when one is set.
std::string PlayerFilePath(const char* name);
// Sets SavedSetFolder and makes the folder (a warning when it cannot be made:
// the saved files are then kept in memory only).
void UseSavedSetFolder(const std::string& folder);

// While set, nothing is written: a replay or the title's demo plays on the
// values in memory and leaves the player's files as they were.
extern bool SavedDataFrozen;

// Start-up: reads RankData.dat, Config.dat and SaveData.dat in that order,
// creating each that is missing from the values in memory.
void LoadSavedData();

// The configuration screen's cancel: Config.dat read again over the mapping and
// difficulty in memory (and recreated from memory when it has gone).
void ReloadConfigData();

// Each writes its file from the values in memory. False when it could not be
// written (the game goes on with the values in memory).
bool WriteConfigData();
bool WriteSaveData();
bool WriteRankData();

// True for the three difficulty divisors the game knows: 4 easy, 2 normal, 1 hard.
bool IsKnownDifficulty(int divisor);
