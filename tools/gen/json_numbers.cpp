/*
 * Turns a JSON number into an int by first checking its stored kind, whole or floating, against
 * the int range; the keyed lookup adds a fallback and hands present values to the same check.
 */
#include "gen/json_numbers.h"

#include <limits>
#include <stdexcept>

namespace gen {

int WholeNumber(const nlohmann::json& value, const std::string& what) {
  constexpr double Low = std::numeric_limits<int>::min(), High = std::numeric_limits<int>::max();
  if (value.is_number_integer()) {
    // Unsigned values are compared as unsigned, since a huge one read as signed could turn
    // negative.
    if (value.is_number_unsigned() ? value.get<unsigned long long>() <= static_cast<unsigned long long>(High)
                                   : value.get<long long>() >= Low && value.get<long long>() <= High)
      return static_cast<int>(value.get<long long>());
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // 2147483647.9 passes and is cut to 2147483647; NaN fails both comparisons.
    if (number > Low - 1 && number < High + 1) return static_cast<int>(number);
  } else {
    throw std::runtime_error("\"" + what + "\" must be a number");
  }
  throw std::runtime_error("\"" + what + "\" is out of range");
}

int WholeNumberAt(const nlohmann::json& object, const char* key, int fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  return WholeNumber(object[key], key);
}

}  // namespace gen
