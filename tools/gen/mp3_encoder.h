// MP3 encoding of mono samples through libmp3lame: constant bit rate, plain
// frames, no tags.
#pragma once
#include <vector>

#include "gen/image_files.h"

namespace gen {

// samples: -1..1 at sampleRate (22050 or 44100). Empty on an encoder failure.
Bytes EncodeMp3(const std::vector<float>& samples, int sampleRate, int kilobitsPerSecond);

}  // namespace gen
