// The common file table ("data/CmnFileDat.dat"): the lists of shared pictures
// and sounds, by resource kind, that start-up hands to the resource registry.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct CommonFileTable {
  // lists[n] holds the relative paths (with extension) of resource kind n.
  std::vector<std::vector<std::string>> lists;
  bool operator==(const CommonFileTable&) const = default;
};

// Reads the common file table. False on a missing, truncated or corrupt file, with `error`
// naming the file and the byte offset and what is wrong.
bool ReadCommonFileTable(const std::string& path, CommonFileTable& table, std::string& error);
bool WriteCommonFileTable(const std::string& path, const CommonFileTable& table, std::string& error);

// From and to bytes in memory: definition_file.h (CommonFileTable).
