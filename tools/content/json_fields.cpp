// How JSON source values become record values and back, with every mistake
// reported at its key path.
#include "json_fields.h"

#include <limits>

#include "shift_jis.h"

namespace {

// A single null that lives as long as the program, so ValueAt can return a reference even when
// there is nothing to refer to.
const Json& Missing() {
  static const Json none;
  return none;
}

// An absent key, a key set to null and a parent that is no object all come back as null, which the
// *At readers turn into their default without a report.
const Json& ValueAt(const Json& object, const char* key) {
  if (!object.is_object()) return Missing();
  auto it = object.find(key);
  return it == object.end() ? Missing() : *it;
}

}  // namespace

bool ParseJson(const std::string& text, const std::string& file, Problems& problems, Json& out) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::exception& e) {  // a syntax error, or a number too large to hold
    problems.Add(file, std::string("not valid JSON: ") + e.what());
    return false;
  }
}

bool CheckKeySet(const Json& object, const JsonPlace& place, const std::set<std::string>& allowed) {
  if (!object.is_object()) {
    place.Fail("expected an object");
    return false;
  }
  for (const auto& [key, value] : object.items()) {
    if (key != "note" && allowed.count(key) == 0) place.Key(key).Fail("unknown key");
  }
  return true;
}

// Takes JSON integers only: 1.0 is parsed as a floating-point number and refused. After a report
// it returns 0, so reading goes on and later mistakes show too.
int32_t IntValue(const Json& value, const JsonPlace& place) {
  if (value.is_number_integer()) {
    auto wide = value.get<int64_t>();
    // An unsigned value above INT64_MAX would wrap when read as int64_t: 18446744073709551615
    // would become -1 and pass the range check. Held at INT64_MAX, it fails the check as it must.
    if (value.is_number_unsigned()) wide = value.get<uint64_t>() > INT64_MAX ? INT64_MAX : wide;
    if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(wide);
    }
  }
  place.Fail("expected an integer from -2147483648 to 2147483647");
  return 0;
}

int32_t IntAt(const Json& object, const char* key, const JsonPlace& place) {
  const Json& value = ValueAt(object, key);
  return value.is_null() ? 0 : IntValue(value, place.Key(key));
}

std::string TextValue(const Json& value, const JsonPlace& place) {
  if (!value.is_string()) {
    place.Fail("expected a string");
    return {};
  }
  std::string converted, what;
  // A failed conversion still returns what is in `converted`, so only the problem list tells that
  // the text is bad.
  if (!Utf8ToShiftJis(value.get<std::string>(), converted, what)) place.Fail(what);
  return converted;
}

std::string TextAt(const Json& object, const char* key, const JsonPlace& place) {
  const Json& value = ValueAt(object, key);
  return value.is_null() ? std::string() : TextValue(value, place.Key(key));
}

void ForEachAt(const Json& object, const char* key, const JsonPlace& place,
               const std::function<void(const Json&, const JsonPlace&)>& each) {
  const Json& value = ValueAt(object, key);
  if (value.is_null()) return;
  JsonPlace at = place.Key(key);
  if (!value.is_array()) {
    at.Fail("expected an array");
    return;
  }
  // Places grow with the nesting, as in "actors[2].motions[0]", so a report names the exact
  // element.
  for (size_t i = 0; i < value.size(); ++i) each(value[i], at.Index(i));
}

// A bad element still takes its slot, which keeps later indexes right: [1, "x", 3] reads as 1, 0,
// 3 with a problem at [1]. A null element is reported as well, unlike a null key.
std::vector<int32_t> IntListAt(const Json& object, const char* key, const JsonPlace& place) {
  std::vector<int32_t> list;
  ForEachAt(object, key, place, [&](const Json& v, const JsonPlace& at) { list.push_back(IntValue(v, at)); });
  return list;
}

std::vector<std::string> TextListAt(const Json& object, const char* key, const JsonPlace& place) {
  std::vector<std::string> list;
  ForEachAt(object, key, place, [&](const Json& v, const JsonPlace& at) { list.push_back(TextValue(v, at)); });
  return list;
}

Json TextJson(const std::string& shiftJis, const JsonPlace& place) {
  std::string utf8, what;
  if (!ShiftJisToUtf8(shiftJis, utf8, what)) place.Fail(what);
  return utf8;
}

// Adds only the index, so `place` must already include the list's key.
Json TextListJson(const std::vector<std::string>& list, const JsonPlace& place) {
  Json array = Json::array();
  for (size_t i = 0; i < list.size(); ++i) array.push_back(TextJson(list[i], place.Index(i)));
  return array;
}
