// Playing a fixture game with the headless runner from a test: one run of the
// runner with an input script, its state file read back, and the working
// folder kept for a look when the test failed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

struct HeadlessSession {
    std::string runner;  // the tessaroon-headless program
    std::string work;    // holds the game in "game", the script, states and shots
};

// Writes `script` as the input file and runs the game in work/game for
// `frames` frames with any further runner arguments in `extra` (" --shot ...").
// Expects the runner to succeed; returns the state at the end (null when the
// state file could not be read).
nlohmann::json PlayHeadless(const HeadlessSession& session, const std::string& script, int frames,
                            const std::string& extra = "");

// Removes the working folder, unless the test failed or TESSAROON_KEEP_PLAY is
// set: then its path is printed and it stays.
void FinishHeadless(const HeadlessSession& session, bool failed);
