/*
 * Runs the headless program as a separate process through the shell and exchanges files with it in
 * the session's working folder: the script goes in, the state comes back as JSON.
 */
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

nlohmann::json PlayHeadless(const HeadlessSession& session, const std::string& script, int frames,
                            const std::string& extra)
{
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the runner starts.
    std::ofstream(session.work + "/input.txt") << script;
    const std::string state = session.work + "/state" + std::to_string(frames) + ".json";
    const std::string command = "cd '" + session.work + "' && '" + session.runner + "' --game game --frames " +
                                std::to_string(frames) + " --input input.txt --state '" + state + "'" + extra +
                                " > /dev/null 2>&1";
    // A failed run is recorded but does not stop here; the state file is still tried.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(state);
    nlohmann::json json;
    if (in) in >> json;
    return json;
}

void FinishHeadless(const HeadlessSession& session, bool failed)
{
    if (!failed && std::getenv("TESSAROON_KEEP_PLAY") == nullptr) {
        std::error_code ignored;
        fs::remove_all(session.work, ignored);
    } else {
        std::cout << "kept: " << session.work << "\n";
    }
}
