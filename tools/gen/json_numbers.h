// Whole numbers read from a recipe. JSON numbers may be anything a double
// holds; one that does not fit an int is a mistake named by its key, never a
// conversion that overflows.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gen {

// `value` as an int (a fraction is cut off, as JSON's own conversion does).
// Throws std::runtime_error naming `what` when it is not a number or does not fit.
int WholeNumber(const nlohmann::json& value, const std::string& what);
// The number at `key` of `object`, or `fallback` when the key is not there.
int WholeNumberAt(const nlohmann::json& object, const char* key, int fallback);

}  // namespace gen
