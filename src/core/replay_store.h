// The replays folder beside the saved files: a run's replay is kept under the
// moment it ended ("20261214-193012-345.tsr", so names sort by time), and the
// folder keeps the newest runs and every run behind a row of the high-score
// table (a row made by a run carries that run's moment).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rank_table.h"

inline constexpr int KeptRecentReplays = 20;

// "replays" inside the saved files' folder.
std::string ReplayDirectory();

// "YYYYMMDD-HHMMSS-mmm.tsr" for a moment.
std::string ReplayFileName(const RankDate& when);

// Writes the replay atomically into `dir` (made when missing) under `name`,
// then removes the replays the folder no longer keeps. False when it could not
// be written.
bool KeepReplay(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes);

// Of the replay file names in a folder, those to remove: all but the newest
// `KeptRecentReplays` and the ones named for a row of the high-score table.
std::vector<std::string> ReplaysToRemove(std::vector<std::string> names);

// Reads and decodes a replay file. False with `why` ("cannot read it",
// "damaged or cut off", ...) when it cannot be played.
struct Replay;
bool ReadReplayFile(const std::string& path, Replay& replay, std::string& why);

// The replay behind high-score row `row` in `dir`, or empty when there is none.
std::string RankReplayPath(const std::string& dir, int row);
