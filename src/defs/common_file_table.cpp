// Layout of the common file table: a list count, then per list its entry count
// and that many counted strings.
#include "defs/common_file_table.h"

#include "defs/definition_file.h"

namespace {

// Each list takes at least its 4-byte count; each path at least its 4-byte length.
constexpr int64_t MinListBytes = 4;
constexpr int64_t MinPathBytes = 4;

template <class Io>
void VisitCommonFileTable(Io& io, CommonFileTable& table) {
  int32_t listCount = CountOf(table.lists);
  io.Count(listCount, MinListBytes);
  io.Size(table.lists, listCount, "lists");
  for (auto& list : table.lists) {
    int32_t entryCount = CountOf(list);
    io.Count(entryCount, MinPathBytes);
    io.Size(list, entryCount, "list");
    for (auto& path : list) io.Text(path);
    if (!io.ok()) return;
  }
}

auto Visit = [](auto& io, CommonFileTable& table) { VisitCommonFileTable(io, table); };

}  // namespace

bool ReadCommonFileTable(const std::string& path, CommonFileTable& table, std::string& error) {
  return ReadDefinitionPath(path, table, error, Visit);
}

bool WriteCommonFileTable(const std::string& path, const CommonFileTable& table, std::string& error) {
  return WriteDefinitionPath(path, table, error, Visit);
}

bool ReadCommonFileTableBytes(std::span<const uint8_t> bytes, const std::string& fileName,
                              CommonFileTable& table, std::string& error) {
  return ReadDefinitionBytes(bytes, fileName, table, error, Visit);
}

bool WriteCommonFileTableBytes(const CommonFileTable& table, std::vector<uint8_t>& bytes,
                               std::string& error) {
  return WriteDefinitionBytes(table, "CmnFileDat.dat", bytes, error, Visit);
}
