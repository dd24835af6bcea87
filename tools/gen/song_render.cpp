// Mixing a song: every note of every track through its instrument; notes that
// ring past the loop point continue at the start.
#include "gen/song_render.h"

#include <algorithm>

#include "gen/sequencer.h"
#include "gen/sound_recipe.h"

namespace gen {

std::vector<float> RenderSong(const SongRecipe& song, int sampleRate) {
  std::int64_t total = StepStartSample(SongSteps(song), song.bpm, song.stepsPerBeat, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(total), 0.0f);
  double stepSeconds = 60.0 / (song.bpm * song.stepsPerBeat);
  for (const NoteEvent& e : ScheduleSong(song)) {
    const TrackRecipe& track = song.tracks[static_cast<std::size_t>(e.track)];
    Voice voice = song.instruments.at(e.instrument);
    voice.volume *= track.volume * e.volume;
    double held = e.lengthSteps * stepSeconds * track.gate;
    if (track.drums.empty()) {
      // The instrument's sweep is relative to the note played.
      double ratio = voice.startHz > 0 ? voice.endHz / voice.startHz : 1.0;
      voice.startHz = NoteFrequency(e.note);
      voice.endHz = voice.startHz * ratio;
    } else {
      held = std::min(held, voice.length);
    }
    RenderVoice(voice, held, sampleRate, samples,
                StepStartSample(e.startStep, song.bpm, song.stepsPerBeat, sampleRate), true);
  }
  Master(samples, song.volume);
  return samples;
}

}  // namespace gen
