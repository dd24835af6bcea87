// Reading voices and sound effects from JSON, and mixing a sound effect.
#include "gen/sound_recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/json_numbers.h"
#include "gen/picture_recipe.h"

namespace gen {

using nlohmann::json;

// Takes a letter in either case, at most one accidental and exactly one octave digit. "F#3" gives
// 5 + 1 = 6, then (3 + 1) * 12 + 6 = 54. The lowest result is 11, for "Cb0", so -1 can't be
// mistaken for a note.
int ParseNoteName(const std::string& name) {
  static const std::map<char, int> semitone = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2) return -1;
  auto it = semitone.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  if (it == semitone.end()) return -1;
  int value = it->second;
  std::size_t at = 1;
  if (name[at] == '#') ++value, ++at;
  else if (name[at] == 'b') --value, ++at;
  // The length test must come first: for "C#", `at` is already 2, past the last character, and the
  // digit test is skipped.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  return (name[at] - '0' + 1) * 12 + value;
}

static Wave WaveFrom(const std::string& name) {
  static const std::map<std::string, Wave> waves = {{"square", Wave::Square}, {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw},       {"sine", Wave::Sine},
                                                    {"noise", Wave::Noise}};
  auto it = waves.find(name);
  if (it == waves.end()) throw std::runtime_error("unknown wave \"" + name + "\"");
  return it->second;
}

// A string is read as a note name and converted, while a number is taken as hertz.
static double FrequencyFrom(const json& value) {
  if (value.is_string()) {
    int note = ParseNoteName(value.get<std::string>());
    if (note < 0) throw std::runtime_error("not a note: " + value.get<std::string>());
    return NoteFrequency(note);
  }
  return value.get<double>();
}

// Voice defaults stay in place when neither "freq" nor "note" is given. When both are, "note" wins
// because it is read last, and it sets both ends, so the pitch doesn't sweep.
static void ReadPitch(const json& s, Voice& v) {
  if (s.contains("freq")) {
    const json& f = s["freq"];
    v.startHz = FrequencyFrom(f.is_array() ? f.at(0) : f);
    v.endHz = f.is_array() ? FrequencyFrom(f.at(1)) : v.startHz;
  }
  if (s.contains("note")) v.startHz = v.endHz = FrequencyFrom(s["note"]);
  v.sweepSeconds = s.value("sweep", 0.0);
  v.linearSweep = s.value("linear", false);
  if (s.contains("vibrato")) {
    const json& vib = s["vibrato"];
    v.vibratoHz = vib.at(0).get<double>(), v.vibratoSemitones = vib.at(1).get<double>();
    v.vibratoDelay = vib.size() > 2 ? vib[2].get<double>() : 0.0;
  }
  if (s.contains("arpeggio")) {
    const json& steps = s["arpeggio"];
    // Iterating a bare JSON number would yield that number once, so without this check "arpeggio":
    // 4 would pass as a one-step list.
    if (!steps.is_array()) throw std::runtime_error("\"arpeggio\" must be a list of semitone steps");
    v.arpeggio.clear();
    for (const json& step : steps) v.arpeggio.push_back(WholeNumber(step, "arpeggio"));
  }
  v.arpeggioStep = s.value("arpStep", 0.05);
}

Voice ParseVoice(const json& s) {
  if (!s.is_object()) throw std::runtime_error("a voice must be an object");
  Voice v;
  v.wave = WaveFrom(s.value("wave", "square"));
  // A negative `dutyEnd` means the duty isn't swept.
  v.duty = s.value("duty", 0.5), v.dutyEnd = s.value("dutyEnd", -1.0);
  ReadPitch(s, v);
  if (s.contains("env")) {
    const json& e = s["env"];
    if (!e.is_array() || e.size() != 4) throw std::runtime_error("\"env\" must be [attack, decay, sustain, release]");
    v.envelope = Envelope{e[0].get<double>(), e[1].get<double>(), e[2].get<double>(), e[3].get<double>()};
  }
  v.volume = s.value("volume", 0.5);
  v.lowpassHz = s.value("lowpass", 0.0), v.highpassHz = s.value("highpass", 0.0);
  v.metallicNoise = s.value("metallic", false);
  v.delay = s.value("delay", 0.0), v.length = s.value("length", 0.1);
  if (v.length < 0 || v.delay < 0 || v.length > 30 || v.delay > 30)
    throw std::runtime_error("\"length\" and \"delay\" must lie between 0 and 30 seconds");
  return v;
}

SoundRecipe ParseSoundRecipe(const json& source) {
  SoundRecipe r;
  if (!source.is_object() || !source.contains("file")) throw std::runtime_error("a sound recipe needs \"file\"");
  // The name is read before the try block because the handler puts it in front of every message
  // about the voices, volume or tail.
  r.file = CheckedOutputName(source["file"].get<std::string>());
  try {
    for (const json& v : source.at("voices")) r.voices.push_back(ParseVoice(v));
    r.volume = source.value("volume", 1.0);
    r.tail = source.value("tail", 0.02);
  } catch (const std::exception& e) {
    throw std::runtime_error(r.file + ": " + e.what());
  }
  return r;
}

void Master(std::vector<float>& samples, double volume) {
  for (float& s : samples) s = static_cast<float>(std::clamp(s * volume, -1.0, 1.0));
}

// Voices are summed at full range and clipped once at the end, so two peaks of 0.8 with a volume
// of 0.5 come out as 0.8, not 0.5.
std::vector<float> RenderSound(const SoundRecipe& recipe, int sampleRate) {
  std::int64_t total = 0;
  // The longest delay plus sounding time sets the length: at 44100 Hz, a 0.1 s delay and 3000
  // samples end at 7410. The delay is rounded here just as in the render loop, so the buffer
  // matches where each voice starts.
  for (const Voice& v : recipe.voices)
    total = std::max(total, static_cast<std::int64_t>(std::llround(v.delay * sampleRate)) +
                                VoiceSamples(v, v.length, sampleRate));
  total += static_cast<std::int64_t>(std::llround(recipe.tail * sampleRate));
  std::vector<float> samples(static_cast<std::size_t>(total), 0.0f);
  for (const Voice& v : recipe.voices)
    RenderVoice(v, v.length, sampleRate, samples, std::llround(v.delay * sampleRate), false);
  Master(samples, recipe.volume);
  return samples;
}

}  // namespace gen
