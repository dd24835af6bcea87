// Note scheduling: which note each track plays at which step.
#include "gen/sequencer.h"

#include "gen/sound_recipe.h"

namespace gen {

std::int64_t StepStartSample(std::int64_t step, int bpm, int stepsPerBeat, int sampleRate) {
  return step * sampleRate * 60 / (static_cast<std::int64_t>(bpm) * stepsPerBeat);
}

static void ScheduleTrack(const SongRecipe& song, int trackIndex, std::vector<NoteEvent>& events) {
  const TrackRecipe& track = song.tracks[static_cast<std::size_t>(trackIndex)];
  int patternStart = 0;
  NoteEvent* open = nullptr;  // the note that a "-" would lengthen
  for (const OrderEntry& play : song.order) {
    const auto& pattern = song.patterns.at(play.pattern);
    auto steps = pattern.find(track.name);
    int length = PatternSteps(song, play.pattern);
    // A muted play silences the track as if the pattern had no row for it: a
    // note held into it ends where the play begins.
    if (play.mute.contains(track.name)) steps = pattern.end();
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
      e.volume = play.volume;
      if (track.drums.empty()) {
        e.note = ParseNoteName(token) + track.transpose + play.transpose;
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

}  // namespace gen
