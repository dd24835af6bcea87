// Small file-system helpers: listing files by a wildcard pattern, and finding a value in a list.
#pragma once

#include <string>
#include <vector>

// Names (without directory) of the files matching a path pattern whose last
// component may hold the wildcards '*' and '?', e.g. "data/ActStage*.dat". The
// directory part is taken literally. Empty when nothing matches.
std::vector<std::string> ListFiles(const std::string& pattern);

// Index of the first element equal to value, or -1.
int FindInList(int value, const std::vector<int>& list);
