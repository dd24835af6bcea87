// Listing files by a wildcard pattern.
#pragma once

#include <string>
#include <vector>

// Names (without directory) of the files matching a path pattern whose last
// component may hold the wildcards '*' and '?', e.g. "data/ActStage*.dat". The
// directory part is taken literally. Empty when nothing matches.
std::vector<std::string> ListFiles(const std::string& pattern);
