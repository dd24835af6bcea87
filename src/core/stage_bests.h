// The player's best stage times, per stage and per mode (Arcade and Story are
// raced apart: a story run sees the stage's scene first), kept in
// "StageBests.json" beside the other saved files and replaced atomically like
// them. Times are in game frames (see core/run_timer.h).
//
// The file is JSON so a player can read it: {"arcade": {"1": 4210, ...},
// "story": {...}}, stage numbers from 1. A missing file is no bests yet; a
// damaged one, or a time that is not a whole number above zero, is left out
// with one warning, and the file is written whole again at the next best.
#pragma once

#include <map>
#include <optional>
#include <string>

inline constexpr const char* StageBestsFileName = "StageBests.json";

enum class BestMode { Arcade, Story };

struct StageBests {
    std::map<int, int> arcade;  // stage number (from 1) -> frames
    std::map<int, int> story;
};

extern StageBests Bests;

std::optional<int> BestTime(const StageBests& bests, BestMode mode, int stage);
// Keeps `frames` when it beats the best for the stage and mode (or there is
// none yet). True when it did.
bool KeepIfBest(StageBests& bests, BestMode mode, int stage, int frames);

// The file's text and back; parsing says what it left out in `warning`.
StageBests ParseStageBests(const std::string& text, std::string& warning);
std::string FormatStageBests(const StageBests& bests);

// Reads the file into Bests (none when it is missing).
void LoadStageBests();
// Writes Bests atomically; nothing while the saved files are frozen (a replay
// or the demo plays). False (and one warning) when it could not be written.
bool WriteStageBests();
