// The chiptune sequencer: turns a song recipe into the notes its tracks play.
// A pattern is, per track, a row of steps, each a note ("C5", "F#3"), "-" to
// hold the note before it, or "." for silence; drum tracks name drum voices
// instead of notes. The order plays patterns one after another, each play
// perhaps transposed, with tracks muted or at its own level, and the whole song
// loops seamlessly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gen/song_recipe.h"

namespace gen {

struct NoteEvent {
  int track = 0;
  int startStep = 0;    // from the start of the song
  int lengthSteps = 1;  // steps the note is held (1 + the "-" that follow it)
  int note = -1;        // melodic tracks: the MIDI note, transposed
  double volume = 1.0;  // the level of the play the note starts in
  std::string instrument;
};

// Where a step starts, in samples: exact integer arithmetic so that long songs
// never drift from the beat.
std::int64_t StepStartSample(std::int64_t step, int bpm, int stepsPerBeat, int sampleRate);
// The notes of every track, track by track, each track's in time order.
std::vector<NoteEvent> ScheduleSong(const SongRecipe& song);

}  // namespace gen
