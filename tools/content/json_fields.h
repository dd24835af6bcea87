// Reading and writing the JSON definition sources: ints by the field tables
// of the definition records, Shift-JIS names and texts as UTF-8 strings, and
// lists. Keys are the record field names; "note" is free for comments;
// any other key is an error (it is most likely a misspelt field).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "defs/field_table.h"
#include "problems.h"

using Json = nlohmann::ordered_json;

// Where a source value is: the file and the key path inside it.
struct JsonPlace {
  const std::string& file;
  Problems& problems;
  std::string path;

  JsonPlace Key(const std::string& key) const { return {file, problems, path.empty() ? key : path + "." + key}; }
  JsonPlace Index(size_t i) const { return {file, problems, path + "[" + std::to_string(i) + "]"}; }
  void Fail(const std::string& what) const { problems.Add(file + ": " + (path.empty() ? "top level" : path), what); }
};

// Parses JSON text; on a syntax error reports the line and returns false.
bool ParseJson(const std::string& text, const std::string& file, Problems& problems, Json& out);

// Checks `object` is an object whose keys are all among `allowed` and "note".
// False only when it is no object at all: unknown keys are reported, and the
// known ones are still read so that their mistakes show too.
bool CheckKeySet(const Json& object, const JsonPlace& place, const std::set<std::string>& allowed);

// The same, with `fields`' names and `extraKeys` allowed.
template <class Record, size_t N>
bool CheckKeys(const Json& object, const JsonPlace& place, const IntField<Record> (&fields)[N],
               std::initializer_list<const char*> extraKeys) {
  std::set<std::string> allowed(extraKeys.begin(), extraKeys.end());
  for (const auto& field : fields) allowed.insert(field.name);
  return CheckKeySet(object, place, allowed);
}

// An int32 value; a missing key reads as 0.
int32_t IntAt(const Json& object, const char* key, const JsonPlace& place);
int32_t IntValue(const Json& value, const JsonPlace& place);
// A string converted to Shift-JIS; a missing key reads as "".
std::string TextAt(const Json& object, const char* key, const JsonPlace& place);
std::string TextValue(const Json& value, const JsonPlace& place);
// The array at `key` (a missing key is an empty array), each element handed
// to `each` with its place.
void ForEachAt(const Json& object, const char* key, const JsonPlace& place,
               const std::function<void(const Json&, const JsonPlace&)>& each);

template <class Record, size_t N>
void ReadIntFields(const Json& object, Record& record, const IntField<Record> (&fields)[N], const JsonPlace& place) {
  for (const auto& field : fields) record.*field.member = IntAt(object, field.name, place);
}

// A list of records made of int fields only.
template <class Record, size_t N>
std::vector<Record> RecordListAt(const Json& object, const char* key, const IntField<Record> (&fields)[N],
                                 const JsonPlace& place) {
  std::vector<Record> list;
  ForEachAt(object, key, place, [&](const Json& element, const JsonPlace& at) {
    Record record{};
    if (CheckKeys(element, at, fields, {})) ReadIntFields(element, record, fields, at);
    list.push_back(record);
  });
  return list;
}
std::vector<int32_t> IntListAt(const Json& object, const char* key, const JsonPlace& place);
std::vector<std::string> TextListAt(const Json& object, const char* key, const JsonPlace& place);

// Writing. Placeholders the game's loaders replace are left out while they
// hold 0, so sources show only what matters.
template <class Record, size_t N>
void WriteIntFields(Json& object, const Record& record, const IntField<Record> (&fields)[N],
                    std::initializer_list<const char*> placeholders = {}) {
  for (const auto& field : fields) {
    bool placeholder = false;
    for (const char* name : placeholders) placeholder = placeholder || std::string(name) == field.name;
    if (!placeholder || record.*field.member != 0) object[field.name] = record.*field.member;
  }
}
template <class Record, size_t N>
Json RecordListJson(const std::vector<Record>& list, const IntField<Record> (&fields)[N],
                    std::initializer_list<const char*> placeholders = {}) {
  Json array = Json::array();
  for (const auto& record : list) {
    Json object = Json::object();
    WriteIntFields(object, record, fields, placeholders);
    array.push_back(object);
  }
  return array;
}
// A Shift-JIS text as a UTF-8 JSON string; reports bytes that are not Shift-JIS.
Json TextJson(const std::string& shiftJis, const JsonPlace& place);
Json TextListJson(const std::vector<std::string>& list, const JsonPlace& place);
