// MP3 encoding through libmp3lame: variable bit rate, mono or stereo, with the
// encoder's info frame in front. That frame tells a decoder how many samples of
// silence the encoder added before the sound and after it, so a decoder that
// reads it plays exactly the samples given here and a looping song joins its
// end to its start without a gap.
#pragma once
#include "gen/image_files.h"
#include "gen/stereo.h"

namespace gen {

struct Mp3Settings {
  double vbrQuality = 2;     // LAME's -V: 0 best .. 9 smallest
  int algorithmQuality = 3;  // LAME's -q: 0 slowest and best .. 9 fastest; 3 costs little more than 5
};

// `sound`: -1..1 at sampleRate; its `right` empty for a mono file. Empty on an
// encoder failure.
Bytes EncodeMp3(const Channels& sound, int sampleRate, const Mp3Settings& settings);

}  // namespace gen
