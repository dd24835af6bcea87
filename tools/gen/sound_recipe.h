// Sound-effect recipes: a file name and a few layered voices, each described in
// JSON with the synthesizer's settings. The same voice description serves as a
// music instrument.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gen/synth.h"

namespace gen {

struct SoundRecipe {
  std::string file;
  std::vector<Voice> voices;
  double volume = 1.0;
  double tail = 0.02;  // seconds of silence kept after the last voice ends
};

// {"wave": "square", "duty": 0.25, "freq": [from, to] | hz, "note": "C5", "sweep": s,
//  "env": [attack, decay, sustain, release], "length": s, "delay": s, "volume": v,
//  "vibrato": [hz, semitones, delay], "arpeggio": [0, 4, 7], "arpStep": s,
//  "lowpass": hz, "highpass": hz, "metallic": true, "dutyEnd": d, "linear": true}
Voice ParseVoice(const nlohmann::json& source);
SoundRecipe ParseSoundRecipe(const nlohmann::json& source);
// The mixed samples of a sound effect at the given rate, clipped to -1..1.
std::vector<float> RenderSound(const SoundRecipe& recipe, int sampleRate);
// Clips in place to -1..1 after scaling by `volume`.
void Master(std::vector<float>& samples, double volume);
// "C4" = 60, "A4" = 69, sharps with '#', flats with 'b'; -1 when not a note.
int ParseNoteName(const std::string& name);

}  // namespace gen
