// Layout of the common file table: a list count, then per list its entry count
// and that many counted strings.
#include "defs/common_file_table.h"

#include "defs/definition_file_impl.h"

namespace {

// Each list takes at least its 4-byte count; each path at least its 4-byte length.
constexpr int64_t MinListBytes = 4;
constexpr int64_t MinPathBytes = 4;

}  // namespace

template <class Io>
void VisitDefinition(Io& io, CommonFileTable& table) {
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

DEFINE_DEFINITION_FILE(CommonFileTable);

bool ReadCommonFileTable(const std::string& path, CommonFileTable& table, std::string& error) {
  return ReadDefinitionFile(path, table, error);
}

bool WriteCommonFileTable(const std::string& path, const CommonFileTable& table, std::string& error) {
  return WriteDefinitionFile(path, table, error);
}
