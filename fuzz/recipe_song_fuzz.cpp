// Fuzzes the generator's song recipe reader: a song that reads lasts no longer
// than the generator will render.
#include "recipe_fuzz.h"

#include "gen/song_recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecipeFile(data, size, "songs", [](const nlohmann::json& source) {
        const gen::SongRecipe song = gen::ParseSongRecipe(source);
        if (gen::SongSeconds(song) > gen::MaxSongSeconds) std::abort();
    });
}
