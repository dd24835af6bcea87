// Shared body of the generator recipes' fuzz targets: the input is one recipe
// file (a recipe, or a list of them under the file's list key). Reading must
// never crash or hang: a recipe either reads or throws an error that says what
// is wrong, and one that reads asks for a bounded amount of work, so no file
// can make the generator allocate or render without end.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

template <class Check>
int FuzzRecipeFile(const uint8_t* data, size_t size, const char* listKey, Check check)
{
    const nlohmann::json file =
        nlohmann::json::parse(data, data + size, nullptr, false, true);  // comments allowed, as the generator reads
    if (file.is_discarded()) return 0;
    std::vector<nlohmann::json> recipes;
    if (file.is_object() && file.contains(listKey) && file[listKey].is_array()) {
        for (const nlohmann::json& recipe : file[listKey]) recipes.push_back(recipe);
    } else {
        recipes.push_back(file);
    }
    for (const nlohmann::json& recipe : recipes) {
        try {
            check(recipe);
        } catch (const std::exception& e) {
            if (std::string(e.what()).empty()) std::abort();
        }
    }
    return 0;
}
