// Playing a song's notes through the synthesizer into samples, one pass from
// the start to the loop point.
#pragma once
#include <vector>

#include "gen/song_recipe.h"

namespace gen {

std::vector<float> RenderSong(const SongRecipe& song, int sampleRate);

}  // namespace gen
