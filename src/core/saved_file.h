// Reading and safely replacing the small saved-data files in the working directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class SavedFileRead { Read, Missing, Unreadable };

// Reads at most `maxBytes` from the start of `name` into `bytes`. Missing only
// when the file does not exist; a file that exists but cannot be opened is
// Unreadable, so nobody writes defaults over it.
SavedFileRead ReadSavedFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes);

// Replaces `name` with `bytes` all at once: a temporary file beside it is
// written, flushed to the disk and renamed over it, so a crash leaves the old
// file or the new one. False when that failed (nothing is left behind).
bool ReplaceSavedFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Removes the temporary files a game killed while saving left in `dir` beside
// the files `names` ("Config.dat.tmp-1234" whose process is gone), in one look
// at the directory. Those of a running game stay.
void RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& names);

// ReadSavedFile, with a file that is there but cannot be read noted
// (NoteSavedDataFailure).
SavedFileRead LoadSavedFile(const std::string& name, size_t maxBytes, std::vector<uint8_t>& bytes);

// ReplaceSavedFile, with the failure noted (NoteSavedDataFailure) or the
// success (NoteSavedDataSuccess). False when it failed.
bool WriteSavedFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Notes a failed read or write of saved data. The first failure after a good
// write (or since start) prints one warning on stderr; the game goes on with
// what it has in memory.
void NoteSavedDataFailure(const std::string& name, const std::string& what);
// Notes a successful write: the next failure is worth a warning again.
void NoteSavedDataSuccess();
// How many warnings have been printed (tests).
extern int SavedDataWarnings;
