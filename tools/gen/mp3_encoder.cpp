// libmp3lame in buffer mode: 16-bit samples in, frames out, no ID3 tags.
#include "gen/mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace gen {

namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame OpenEncoder(int sampleRate, int kilobitsPerSecond) {
  Lame lame(lame_init());
  if (!lame) return nullptr;
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), sampleRate);
  lame_set_out_samplerate(lame.get(), sampleRate);
  lame_set_brate(lame.get(), kilobitsPerSecond);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_quality(lame.get(), 5);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  lame_set_bWriteVbrTag(lame.get(), 0);  // plain frames only: nothing for a player to misread
  if (lame_init_params(lame.get()) < 0) return nullptr;
  return lame;
}

std::vector<short> ToPcm16(const std::vector<float>& samples) {
  std::vector<short> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<short>(std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0));
  });
  return pcm;
}

}  // namespace

Bytes EncodeMp3(const std::vector<float>& samples, int sampleRate, int kilobitsPerSecond) {
  Lame lame = OpenEncoder(sampleRate, kilobitsPerSecond);
  if (!lame) return {};
  std::vector<short> pcm = ToPcm16(samples);
  Bytes out;
  constexpr std::size_t Chunk = 8192;
  std::vector<unsigned char> buffer(Chunk * 5 / 4 + 7200);
  for (std::size_t at = 0; at < pcm.size(); at += Chunk) {
    int n = static_cast<int>(std::min(Chunk, pcm.size() - at));
    int written = lame_encode_buffer(lame.get(), pcm.data() + at, pcm.data() + at, n, buffer.data(),
                                     static_cast<int>(buffer.size()));
    if (written < 0) return {};
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  int written = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
  if (written < 0) return {};
  out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  return out;
}

}  // namespace gen
