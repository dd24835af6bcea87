// The scratch copy of a game directory every attempt and replay runs in: the
// game's files linked, its saved files ("Config.dat", "SaveData.dat",
// "RankData.dat") written fresh before each run, so every run starts from the
// same saved state however the last one ended.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct SavedFiles {
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
};

// The saved files found in the game directory; with storyProgress >= 0 the
// story progress in SaveData.dat is replaced by it.
SavedFiles ReadSavedFiles(const std::string& gameDir, int storyProgress);

// Links every entry of gameDir into scratchDir except the saved files.
bool LinkScratchGame(const std::string& gameDir, const std::string& scratchDir, std::string& error);

// Removes the saved files from scratchDir and writes `saved` there.
bool RestoreSavedFiles(const std::string& scratchDir, const SavedFiles& saved);
