// A song as its recipe describes it: a tempo, instruments, tracks (melody,
// harmony, bass, drums), patterns, the order they play in and the room they play
// in. Each track has its place between the speakers and its sends to the song's
// reverb and echo; each play of a pattern in the order can be transposed, have
// tracks muted and be played louder or softer.
#pragma once
#include <map>
#include <set>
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
  double pan = 0;          // -1 hard left .. 1 hard right
  double reverbSend = 0.25;
  double echoSend = 0;
};

// One play of a pattern in the song's order.
struct OrderEntry {
  std::string pattern;
  int transpose = 0;           // semitones for the melodic tracks of this play
  std::set<std::string> mute;  // tracks silent for this play
  double volume = 1.0;
};

struct ReverbSettings {
  double mix = 0.25;     // wet level
  double seconds = 1.2;  // time for the tail to fall by 60 dB
};

struct EchoSettings {
  double beats = 0;  // delay; 0: the song has no echo
  double feedback = 0.4;
  bool pingPong = false;
};

struct SongRecipe {
  std::string file;
  int bpm = 120;
  int stepsPerBeat = 4;
  std::map<std::string, Voice> instruments;
  std::vector<TrackRecipe> tracks;
  // pattern name -> track name -> steps (tokens separated by spaces, '|' ignored)
  std::map<std::string, std::map<std::string, std::vector<std::string>>> patterns;
  std::vector<OrderEntry> order;
  double volume = 1.0;
  ReverbSettings reverb;
  EchoSettings echo;
};

SongRecipe ParseSongRecipe(const nlohmann::json& source);
int PatternSteps(const SongRecipe& song, const std::string& pattern);
// Steps of one pass through the order, up to the loop point.
int SongSteps(const SongRecipe& song);
// How long one pass through the order lasts.
double SongSeconds(const SongRecipe& song);
// No song is longer than this: a recipe asking for more is refused before
// anything is rendered.
inline constexpr double MaxSongSeconds = 20 * 60;

}  // namespace gen
