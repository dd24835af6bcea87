// Playing a song's notes through the synthesizer into stereo samples, one pass
// from the start to the loop point: each track at its place between the
// speakers, with its sends to the song's reverb and echo.
#pragma once
#include "gen/song_recipe.h"
#include "gen/stereo.h"

namespace gen {

// The loudness every song is levelled to, as the root mean square of its
// samples over the loop (-18 dBFS), and the highest peak allowed (-1 dBFS).
constexpr double SongLoudness = 0.125;
constexpr double SongCeiling = 0.89;

Channels RenderSong(const SongRecipe& song, int sampleRate);

}  // namespace gen
