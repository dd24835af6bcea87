// Mixing a song. Every track is played alone into one buffer, then spread over
// the two sides and the effect sends; the effects run last over the whole
// loop. Notes and effect tails that ring past the loop point continue at the
// start, so the song loops without a seam.
#include "gen/song_render.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "gen/echo.h"
#include "gen/room_reverb.h"
#include "gen/sequencer.h"

namespace gen {

namespace {

void RenderNote(const SongRecipe& song, const NoteEvent& e, int sampleRate, std::vector<float>& out) {
  const TrackRecipe& track = song.tracks[static_cast<std::size_t>(e.track)];
  Voice voice = song.instruments.at(e.instrument);
  voice.volume *= track.volume * e.volume;
  double stepSeconds = 60.0 / (song.bpm * song.stepsPerBeat);
  double held = e.lengthSteps * stepSeconds * track.gate;
  if (track.drums.empty()) {
    // The instrument's sweep is relative to the note played.
    double ratio = voice.startHz > 0 ? voice.endHz / voice.startHz : 1.0;
    voice.startHz = NoteFrequency(e.note);
    voice.endHz = voice.startHz * ratio;
  } else {
    held = std::min(held, voice.length);
  }
  RenderVoice(voice, held, sampleRate, out, StepStartSample(e.startStep, song.bpm, song.stepsPerBeat, sampleRate),
              true);
}

void AddScaled(const std::vector<float>& from, double level, std::vector<float>& to) {
  if (level == 0) return;
  const auto k = static_cast<float>(level);
  for (std::size_t i = 0; i < from.size(); ++i) to[i] += from[i] * k;
}

void AddWet(const Channels& wet, double level, Channels& out) {
  AddScaled(wet.left, level, out.left);
  AddScaled(wet.right, level, out.right);
}

// Every song comes out equally loud, so that none drowns the sound effects
// and none is lost under them; `volume` sets a song against that common level.
// No peak goes above the ceiling, which leaves the MP3 encoder room.
void Level(Channels& song, double volume) {
  double sum = 0, peak = 0;
  for (const std::vector<float>* side : {&song.left, &song.right})
    for (float s : *side) sum += double(s) * s, peak = std::max(peak, double(std::abs(s)));
  if (peak == 0) return;
  double rms = std::sqrt(sum / double(song.left.size() + song.right.size()));
  double gain = std::min(SongLoudness * volume / rms, SongCeiling / peak);
  for (std::vector<float>* side : {&song.left, &song.right})
    for (float& s : *side) s = static_cast<float>(s * gain);
}

}  // namespace

Channels RenderSong(const SongRecipe& song, int sampleRate) {
  const auto total =
      static_cast<std::size_t>(StepStartSample(SongSteps(song), song.bpm, song.stepsPerBeat, sampleRate));
  Channels out{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
  std::vector<float> part(total), reverbSend(total, 0.0f), echoSend(total, 0.0f);
  std::vector<NoteEvent> events = ScheduleSong(song);
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const TrackRecipe& track = song.tracks[t];
    std::fill(part.begin(), part.end(), 0.0f);
    for (const NoteEvent& e : events)
      if (e.track == static_cast<int>(t)) RenderNote(song, e, sampleRate, part);
    AddPanned(part, EqualPowerPan(track.pan), out);
    AddScaled(part, track.reverbSend, reverbSend);
    AddScaled(part, track.echoSend, echoSend);
  }
  if (song.reverb.mix > 0) {
    Reverb reverb = MakeReverb(song.reverb.seconds, sampleRate);
    AddWet(RunOverLoop(reverb, reverbSend, ReverbTailSamples(song.reverb.seconds, sampleRate)), song.reverb.mix, out);
  }
  if (song.echo.beats > 0) {
    Echo echo = MakeEcho(song.echo.beats * 60.0 / song.bpm, song.echo.feedback, song.echo.pingPong, sampleRate);
    AddWet(RunOverLoop(echo, echoSend, EchoTailSamples(echo)), 1.0, out);
  }
  Level(out, song.volume);
  return out;
}

}  // namespace gen
