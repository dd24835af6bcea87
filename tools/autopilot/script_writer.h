// Writes what the autopilot pressed as an input script of the headless
// runner ("FRAME BUTTONS", one line per change), and proves the text reads
// back, through the runner's own parser, as the very masks that were pressed.
#pragma once

#include <string>
#include <vector>

// The script text: `header` lines as comments, then "0 ..." and one line per change.
std::string FormatInputScript(const std::vector<int>& masks, const std::vector<std::string>& header);

// The masks the runner's parser reads from `text` for frames 0 .. frames-1.
std::vector<int> MasksFromScript(const std::string& text, int frames, std::string& error);
