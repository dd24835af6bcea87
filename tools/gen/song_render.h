// Playing a song's notes through the synthesizer into stereo samples, one pass
// from the start to the loop point: each track at its place between the
// speakers, with its sends to the song's reverb and echo.
#pragma once
#include "gen/song_recipe.h"
#include "gen/stereo.h"

namespace gen {

Channels RenderSong(const SongRecipe& song, int sampleRate);

}  // namespace gen
