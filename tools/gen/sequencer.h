// The chiptune sequencer. A song is a tempo, a set of instruments, tracks
// (melody, harmony, bass, drums) and patterns: per track a row of steps, each a
// note ("C5", "F#3"), "-" to hold the note before it, or "." for silence; drum
// tracks name drum voices instead of notes. The order list plays patterns one
// after another and the whole song loops seamlessly: notes that ring past the end
// continue at the start.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gen/synth.h"

namespace gen {

struct TrackRecipe {
  std::string name;
  std::string instrument;                   // melodic tracks
  std::map<std::string, std::string> drums;  // drum tracks: step symbol -> instrument
  int transpose = 0;                         // semitones
  double gate = 0.9;                         // part of a note's steps it is held
  double volume = 1.0;
};

struct SongRecipe {
  std::string file;
  int bpm = 120;
  int stepsPerBeat = 4;
  std::map<std::string, Voice> instruments;
  std::vector<TrackRecipe> tracks;
  // pattern name -> track name -> steps (tokens separated by spaces, '|' ignored)
  std::map<std::string, std::map<std::string, std::vector<std::string>>> patterns;
  std::vector<std::string> order;
  double volume = 1.0;
};

struct NoteEvent {
  int track = 0;
  int startStep = 0;   // from the start of the song
  int lengthSteps = 1; // steps the note is held (1 + the "-" that follow it)
  int note = -1;       // melodic tracks: the MIDI note, transposed
  std::string instrument;
};

// Where a step starts, in samples: exact integer arithmetic so that long songs
// never drift from the beat.
std::int64_t StepStartSample(std::int64_t step, int bpm, int stepsPerBeat, int sampleRate);
int SongSteps(const SongRecipe& song);
std::vector<NoteEvent> ScheduleSong(const SongRecipe& song);
SongRecipe ParseSongRecipe(const nlohmann::json& source);
std::vector<float> RenderSong(const SongRecipe& song, int sampleRate);

}  // namespace gen
