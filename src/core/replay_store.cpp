/*
 * Keeps replay files in one folder and finds them again by name. No index is stored: a high-score
 * row is tied to its replay only because the row's date gives the same file name. Each successful
 * save is followed by a pruning that reads RankTable as it stands, so the table must be loaded by
 * then, or older replays behind its rows would be removed.
 */
#include "core/replay_store.h"

#include "core/replay_file.h"
#include "core/saved_data.h"
#include "core/saved_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

std::string ReplayDirectory() { return SavedDataPath("replays"); }

std::string ReplayFileName(const RankDate& when)
{
    char name[40];
    // The remainders hold every number to its printed width, so names sort as text in order of
    // time and, at 23 characters, fit the buffer.
    std::snprintf(name, sizeof name, "%04u%02u%02u-%02u%02u%02u-%03u%s", when.year % 10000u, when.month % 100u,
                  when.day % 100u, when.hour % 100u, when.minute % 100u, when.second % 100u,
                  when.millisecond % 1000u, ReplayExtension);
    return name;
}

std::vector<std::string> ReplaysToRemove(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    std::vector<std::string> remove;
    // With 25 names the oldest 5 are candidates; with 20 or fewer there are none, and the test
    // keeps the unsigned subtraction from wrapping.
    const size_t recent = names.size() > KeptRecentReplays ? names.size() - KeptRecentReplays : 0;
    for (size_t i = 0; i < recent; ++i) {
        // A row with score 0 counts as empty, so its date protects no file.
        const bool behindRow = std::any_of(RankTable.begin(), RankTable.end(), [&](const RankEntry& row) {
            return row.score != 0 && ReplayFileName(row.date) == names[i];
        });
        if (!behindRow) remove.push_back(names[i]);
    }
    return remove;
}

bool KeepReplay(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    fs::create_directories(dir, error);
    if (!ReplaceSavedFile((fs::path(dir) / name).string(), bytes)) return false;
    // Names are gathered first so that nothing is deleted while the folder is being walked.
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (file.ends_with(ReplayExtension)) names.push_back(file);
    }
    // A failed removal is ignored, since the new replay is already written.
    for (const std::string& old : ReplaysToRemove(names)) fs::remove(fs::path(dir) / old, error);
    return true;
}

bool ReadReplayFile(const std::string& path, Replay& replay, std::string& why)
{
    // The most a replay may hold: a run of the longest kept length, every frame its own.
    constexpr size_t MaxReplayBytes = 16u << 20;
    std::vector<uint8_t> bytes;
    // Asking for one byte past the limit lets the size test below tell an oversized file from one
    // of exactly 16 MiB.
    if (ReadSavedFile(path, MaxReplayBytes + 1, bytes) != SavedFileRead::Read) {
        why = "cannot read it";
        return false;
    }
    if (bytes.size() > MaxReplayBytes) {
        why = "larger than any replay";
        return false;
    }
    return DecodeReplay(bytes, replay, why);
}

std::string RankReplayPath(const std::string& dir, int row)
{
    if (row < 0 || row >= RankRowCount || RankTable[row].score == 0) return "";
    const fs::path path = fs::path(dir) / ReplayFileName(RankTable[row].date);
    std::error_code error;
    return fs::is_regular_file(path, error) ? path.string() : "";
}
