// Fuzzes the generator's sound effect recipe reader.
#include "recipe_fuzz.h"

#include "gen/sound_recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecipeFile(data, size, "sounds", [](const nlohmann::json& source) { gen::ParseSoundRecipe(source); });
}
