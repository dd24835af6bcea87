// Named int fields of a record, in the order the file stores them. One table
// serves the binary layout (read and write) and the content tool's source
// format (its keys are the field names), so the three cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Record>
struct IntField {
  const char* name;
  int32_t Record::*member;
};

// Visits every field of the table, in table order, as one int each.
template <class Io, class Record, size_t N>
void VisitIntFields(Io& io, Record& record, const IntField<Record> (&fields)[N]) {
  for (const auto& field : fields) io.Int(record.*field.member);
}

// Visits a list of such records one after another.
template <class Io, class Record, size_t N>
void VisitRecordList(Io& io, std::vector<Record>& list, const IntField<Record> (&fields)[N]) {
  for (auto& record : list) VisitIntFields(io, record, fields);
}

// Visits a list of plain ints.
template <class Io>
void VisitIntList(Io& io, std::vector<int32_t>& list) {
  for (auto& value : list) io.Int(value);
}
