// The chip synthesizer: one voice is an oscillator (square with a duty cycle,
// triangle, saw, sine or noise) with an ADSR envelope, a pitch sweep, vibrato or
// an arpeggio, and simple one-pole filters. Sound effects are a few voices
// layered; music plays one voice per note.
#pragma once
#include <cstdint>
#include <vector>

namespace gen {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Envelope {
  double attack = 0.004;  // seconds to full level
  double decay = 0.06;    // seconds from full level down to the sustain level
  double sustain = 0.7;   // level held while the note is held, 0..1
  double release = 0.06;  // seconds to silence after the note ends
};

struct Voice {
  Wave wave = Wave::Square;
  double duty = 0.5, dutyEnd = -1;  // dutyEnd >= 0 sweeps the duty over the note
  double startHz = 440, endHz = 440;
  double sweepSeconds = 0;          // 0: the sweep spans the held part of the note
  bool linearSweep = false;         // default exponential (even in pitch)
  double vibratoHz = 0, vibratoSemitones = 0, vibratoDelay = 0;
  std::vector<int> arpeggio;        // semitone offsets stepped through, last one held
  double arpeggioStep = 0.05;
  Envelope envelope;
  double volume = 0.5;
  double lowpassHz = 0, highpassHz = 0;  // 0 = off
  bool metallicNoise = false;            // the short noise loop: buzzy, pitched
  double delay = 0;                      // sound effects: seconds before the voice starts
  double length = 0.1;                   // sound effects: seconds the voice is held
};

double NoteFrequency(int midiNote);
// Samples from the start of a held note of `heldSeconds` until its release ends.
std::int64_t VoiceSamples(const Voice& voice, double heldSeconds, int sampleRate);
// Mixes the voice, held for heldSeconds, into `out` from `startSample` on. With
// `wrap` the part beyond the end continues at the start (a looping song's tail).
void RenderVoice(const Voice& voice, double heldSeconds, int sampleRate, std::vector<float>& out,
                 std::int64_t startSample, bool wrap);

}  // namespace gen
