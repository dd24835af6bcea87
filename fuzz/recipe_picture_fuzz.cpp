// Fuzzes the generator's picture recipe reader: a picture that reads is no
// larger than the generator will draw.
#include "recipe_fuzz.h"

#include "gen/picture_recipe.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecipeFile(data, size, "pictures", [](const nlohmann::json& source) {
        const gen::PictureRecipe recipe = gen::ParsePictureRecipe(source, {});
        const long long cells = std::max<long long>(1, static_cast<long long>(recipe.cells.size()));
        const long long rows = (cells + recipe.columns - 1) / recipe.columns;
        const long long width = static_cast<long long>(recipe.cellWidth) * recipe.columns;
        const long long height = static_cast<long long>(recipe.cellHeight) * rows;
        if (width > gen::MaxPictureSide || height > gen::MaxPictureSide) std::abort();
        if (recipe.body && (recipe.body->width > gen::MaxPictureSide || recipe.body->height > gen::MaxPictureSide)) std::abort();
    });
}
