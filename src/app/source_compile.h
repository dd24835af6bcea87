// Running the content tool on a folder of definition sources, as a separate
// program: its arguments go to it as they are (no shell reads them), and what
// it says is kept for the screen.
#pragma once

#include <string>

// Runs `compiler compile SOURCE_DIR OUT_DIR`. True when it compiled; otherwise
// `messages` holds what the tool printed (or why it could not run).
bool CompileSources(const std::string& compiler, const std::string& sourceDir, const std::string& outDir,
                    std::string& messages);
