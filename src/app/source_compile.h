// Running the content tool as a separate program: its arguments go to it as
// they are (no shell reads them), and what it says is kept for the screen.
#pragma once

#include <string>
#include <vector>

// Runs `tool` with `arguments`. True when it exited with 0; otherwise
// `messages` holds what the tool printed (or why it could not run).
bool RunContentTool(const std::string& tool, const std::vector<std::string>& arguments, std::string& messages);
