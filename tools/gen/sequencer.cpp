// Song parsing, note scheduling and mixing.
#include "gen/sequencer.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

#include "gen/picture_recipe.h"
#include "gen/sound_recipe.h"

namespace gen {

using nlohmann::json;

std::int64_t StepStartSample(std::int64_t step, int bpm, int stepsPerBeat, int sampleRate) {
  return step * sampleRate * 60 / (static_cast<std::int64_t>(bpm) * stepsPerBeat);
}

static int PatternSteps(const SongRecipe& song, const std::string& name) {
  const auto& pattern = song.patterns.at(name);
  return pattern.empty() ? 0 : static_cast<int>(pattern.begin()->second.size());
}

int SongSteps(const SongRecipe& song) {
  int steps = 0;
  for (const std::string& name : song.order) steps += PatternSteps(song, name);
  return steps;
}

static void ScheduleTrack(const SongRecipe& song, int trackIndex, std::vector<NoteEvent>& events) {
  const TrackRecipe& track = song.tracks[static_cast<std::size_t>(trackIndex)];
  int patternStart = 0;
  NoteEvent* open = nullptr;  // the note that a "-" would lengthen
  for (const std::string& name : song.order) {
    const auto& pattern = song.patterns.at(name);
    auto steps = pattern.find(track.name);
    int length = PatternSteps(song, name);
    for (int i = 0; steps != pattern.end() && i < length; ++i) {
      const std::string& token = steps->second[static_cast<std::size_t>(i)];
      if (token == "-") {
        if (open) ++open->lengthSteps;
        continue;
      }
      open = nullptr;
      if (token == ".") continue;
      NoteEvent e;
      e.track = trackIndex;
      e.startStep = patternStart + i;
      if (track.drums.empty()) {
        e.note = ParseNoteName(token) + track.transpose;
        e.instrument = track.instrument;
      } else {
        e.instrument = track.drums.at(token);
      }
      events.push_back(e);
      open = &events.back();
    }
    if (steps == pattern.end()) open = nullptr;
    patternStart += length;
  }
}

std::vector<NoteEvent> ScheduleSong(const SongRecipe& song) {
  std::vector<NoteEvent> events;
  std::vector<NoteEvent> trackEvents;
  for (int t = 0; t < static_cast<int>(song.tracks.size()); ++t) {
    trackEvents.clear();
    trackEvents.reserve(static_cast<std::size_t>(SongSteps(song)));  // keeps `open` valid while appending
    ScheduleTrack(song, t, trackEvents);
    events.insert(events.end(), trackEvents.begin(), trackEvents.end());
  }
  return events;
}

static std::vector<std::string> Tokens(const std::string& steps) {
  std::vector<std::string> tokens;
  std::istringstream in(steps);
  for (std::string token; in >> token;)
    if (token != "|") tokens.push_back(token);
  return tokens;
}

static TrackRecipe ParseTrack(const json& t, const SongRecipe& song) {
  TrackRecipe track;
  track.name = t.at("name").get<std::string>();
  track.instrument = t.value("instrument", "");
  if (t.contains("drums")) track.drums = t["drums"].get<std::map<std::string, std::string>>();
  track.transpose = t.value("transpose", 0);
  track.gate = t.value("gate", 0.9);
  track.volume = t.value("volume", 1.0);
  if (track.drums.empty() && !song.instruments.contains(track.instrument))
    throw std::runtime_error("track \"" + track.name + "\" has an unknown instrument \"" + track.instrument + "\"");
  for (const auto& [symbol, instrument] : track.drums)
    if (!song.instruments.contains(instrument) || symbol == "-" || symbol == ".")
      throw std::runtime_error("track \"" + track.name + "\": bad drum \"" + symbol + "\"");
  return track;
}

static const TrackRecipe& TrackNamed(const SongRecipe& song, const std::string& name) {
  for (const TrackRecipe& t : song.tracks)
    if (t.name == name) return t;
  throw std::runtime_error("unknown track \"" + name + "\"");
}

static void CheckToken(const TrackRecipe& track, const std::string& token, const std::string& where) {
  if (token == "-" || token == ".") return;
  bool ok = track.drums.empty() ? ParseNoteName(token) >= 0 : track.drums.contains(token);
  if (!ok) throw std::runtime_error(where + ": \"" + token + "\" is not a step of track \"" + track.name + "\"");
}

static void ParsePatterns(const json& source, SongRecipe& song) {
  for (const auto& [name, rows] : source.at("patterns").items()) {
    int length = -1;
    for (const auto& [trackName, steps] : rows.items()) {
      const TrackRecipe& track = TrackNamed(song, trackName);
      std::vector<std::string> tokens = Tokens(steps.get<std::string>());
      std::string where = "pattern \"" + name + "\" track \"" + trackName + "\"";
      if (length >= 0 && static_cast<int>(tokens.size()) != length)
        throw std::runtime_error(where + " has " + std::to_string(tokens.size()) + " steps, the pattern's others " +
                                 std::to_string(length));
      length = static_cast<int>(tokens.size());
      for (const std::string& token : tokens) CheckToken(track, token, where);
      song.patterns[name][trackName] = std::move(tokens);
    }
  }
}

SongRecipe ParseSongRecipe(const json& source) {
  SongRecipe song;
  if (!source.is_object() || !source.contains("file")) throw std::runtime_error("a song recipe needs \"file\"");
  song.file = CheckedOutputName(source["file"].get<std::string>());
  try {
    song.bpm = source.value("bpm", 120);
    song.stepsPerBeat = source.value("stepsPerBeat", 4);
    if (song.bpm < 20 || song.bpm > 400 || song.stepsPerBeat < 1 || song.stepsPerBeat > 16)
      throw std::runtime_error("\"bpm\" must be 20..400 and \"stepsPerBeat\" 1..16");
    for (const auto& [name, voice] : source.at("instruments").items()) song.instruments[name] = ParseVoice(voice);
    for (const json& t : source.at("tracks")) song.tracks.push_back(ParseTrack(t, song));
    ParsePatterns(source, song);
    song.order = source.at("order").get<std::vector<std::string>>();
    for (const std::string& name : song.order)
      if (!song.patterns.contains(name)) throw std::runtime_error("order names unknown pattern \"" + name + "\"");
    song.volume = source.value("volume", 1.0);
    if (SongSteps(song) <= 0) throw std::runtime_error("the song has no steps");
  } catch (const std::exception& e) {
    throw std::runtime_error(song.file + ": " + e.what());
  }
  return song;
}

std::vector<float> RenderSong(const SongRecipe& song, int sampleRate) {
  std::int64_t total = StepStartSample(SongSteps(song), song.bpm, song.stepsPerBeat, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(total), 0.0f);
  double stepSeconds = 60.0 / (song.bpm * song.stepsPerBeat);
  for (const NoteEvent& e : ScheduleSong(song)) {
    const TrackRecipe& track = song.tracks[static_cast<std::size_t>(e.track)];
    Voice voice = song.instruments.at(e.instrument);
    voice.volume *= track.volume;
    double held = e.lengthSteps * stepSeconds * track.gate;
    if (e.note >= 0) {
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
