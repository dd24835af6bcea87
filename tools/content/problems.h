// The content tool's error list: every problem found, each naming the file
// and the line, key path or byte offset, and what was expected. `check`
// prints them all; `compile` writes nothing while there are any.
#pragma once

#include <string>
#include <vector>

struct Problems {
  std::vector<std::string> list;

  void Add(const std::string& where, const std::string& what) { list.push_back(where + ": " + what); }
  bool empty() const { return list.empty(); }
  size_t size() const { return list.size(); }
};
