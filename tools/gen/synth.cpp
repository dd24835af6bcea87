// Oscillators, envelope and filters, computed sample by sample. Everything is
// plain arithmetic on doubles with no outside state, so a voice renders the same
// samples every time.
#include "gen/synth.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// What one voice carries from sample to sample; RenderVoice makes a fresh one for each call. The
// noise register has to start nonzero, because a register of all zeros would feed back only zeros.
struct VoiceState {
  double phase = 0;
  std::uint32_t lfsr = 1;
  double lowpass = 0, highpassLow = 0;
  double noiseValue = 1;
};

// The release fades from the level reached when the note ended, not from the sustain level: with
// an attack of 0.1 s and a note held 0.05 s it starts at 0.5, so short notes end without a jump.
double EnvelopeLevel(const Envelope& e, double t, double held) {
  auto heldLevel = [&](double at) {
    if (at < e.attack) return e.attack > 0 ? at / e.attack : 1.0;
    double d = at - e.attack;
    if (d < e.decay) return 1.0 - (1.0 - e.sustain) * (d / e.decay);
    return e.sustain;
  };
  if (t < held) return heldLevel(t);
  double released = t - held;
  if (e.release <= 0 || released >= e.release) return 0.0;
  return heldLevel(held) * (1.0 - released / e.release);
}

// A held tone of one pitch, the most common case in a song, skips the powers.
double Frequency(const Voice& v, double t, double held) {
  // Without a sweep time the held part is used, at least 1 ms so that the division below never
  // meets zero.
  double sweep = v.sweepSeconds > 0 ? v.sweepSeconds : std::max(held, 1e-3);
  double k = std::min(1.0, t / sweep);
  // The exponential sweep needs both ends above zero; otherwise it falls back to the linear one.
  // Halfway from 440 to 880 Hz it gives about 622 Hz, where the linear sweep gives 660.
  double f = v.startHz == v.endHz ? v.startHz
             : v.linearSweep || v.startHz <= 0 || v.endHz <= 0 ? v.startHz + (v.endHz - v.startHz) * k
                                                                : v.startHz * std::pow(v.endHz / v.startHz, k);
  double semitones = 0;
  if (!v.arpeggio.empty()) {
    // With offsets 0, 4, 7 and a step of 0.05 s, t = 0.12 picks index 2; later times stay on the
    // last offset.
    std::size_t step = static_cast<std::size_t>(t / std::max(1e-3, v.arpeggioStep));
    semitones += v.arpeggio[std::min(step, v.arpeggio.size() - 1)];
  }
  if (v.vibratoHz > 0 && t > v.vibratoDelay)
    semitones += v.vibratoSemitones * std::sin(2 * Pi * v.vibratoHz * (t - v.vibratoDelay));
  return semitones == 0 ? f : f * std::pow(2.0, semitones / 12.0);
}

// One step of the 15-bit noise register; the metallic mode taps bit 6, which
// makes a short repeating loop.
void ClockNoise(VoiceState& s, bool metallic) {
  std::uint32_t bit = (s.lfsr ^ (s.lfsr >> (metallic ? 6 : 1))) & 1u;
  s.lfsr = (s.lfsr >> 1) | (bit << 14);
  s.noiseValue = (s.lfsr & 1u) ? 1.0 : -1.0;
}

double Oscillator(const Voice& v, VoiceState& s, double hz, double duty, int sampleRate) {
  double advance = hz / sampleRate;
  if (v.wave == Wave::Noise) {
    s.phase += advance;
    // The register steps once per full cycle of the phase, so `hz` is its clock rate; above the
    // sample rate it steps several times per sample.
    for (; s.phase >= 1.0; s.phase -= 1.0) ClockNoise(s, v.metallicNoise);
    return s.noiseValue;
  }
  // The phase is accumulated rather than computed from the time, so a sweep or vibrato bends the
  // pitch without a jump in the waveform.
  s.phase = std::fmod(s.phase + advance, 1.0);
  double p = s.phase;
  switch (v.wave) {
    case Wave::Square:
      return p < duty ? 1.0 : -1.0;
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
      return 2 * p - 1;
    case Wave::Sine:
      return std::sin(2 * Pi * p);
    default:
      return 0;
  }
}

double Filter(const Voice& v, VoiceState& s, double x, int sampleRate) {
  if (v.lowpassHz > 0) {
    double a = 1 - std::exp(-2 * Pi * v.lowpassHz / sampleRate);
    s.lowpass += a * (x - s.lowpass);
    x = s.lowpass;
  }
  if (v.highpassHz > 0) {
    double a = 1 - std::exp(-2 * Pi * v.highpassHz / sampleRate);
    s.highpassLow += a * (x - s.highpassLow);
    // The high-pass is the input minus its own low-passed copy.
    x -= s.highpassLow;
  }
  return x;
}

}  // namespace

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

std::int64_t VoiceSamples(const Voice& voice, double heldSeconds, int sampleRate) {
  return static_cast<std::int64_t>(std::ceil((heldSeconds + voice.envelope.release) * sampleRate));
}

void RenderVoice(const Voice& voice, double heldSeconds, int sampleRate, std::vector<float>& out,
                 std::int64_t startSample, bool wrap) {
  const std::int64_t size = static_cast<std::int64_t>(out.size());
  // An empty buffer would make the modulo below divide by zero.
  if (size == 0) return;
  VoiceState state;
  const std::int64_t count = VoiceSamples(voice, heldSeconds, sampleRate);
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = startSample + i;
    if (at >= size) {
      if (!wrap) break;
      // A modulo rather than one subtraction, since a tail may run round a short loop more than
      // once.
      at %= size;
    }
    double t = static_cast<double>(i) / sampleRate;
    double progress = heldSeconds > 0 ? std::min(1.0, t / heldSeconds) : 1.0;
    double duty = voice.dutyEnd >= 0 ? voice.duty + (voice.dutyEnd - voice.duty) * progress : voice.duty;
    double x = Oscillator(voice, state, Frequency(voice, t, heldSeconds), duty, sampleRate);
    x = Filter(voice, state, x, sampleRate);
    // Samples before the buffer's start are computed but not written, so the oscillator and
    // filters are already in step when the audible part begins.
    if (at >= 0) out[static_cast<std::size_t>(at)] += static_cast<float>(x * EnvelopeLevel(voice.envelope, t, heldSeconds) * voice.volume);
  }
}

}  // namespace gen
