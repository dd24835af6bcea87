// libmp3lame in buffer mode: float samples in, frames out, no ID3 tags. The
// encoder leaves room for its info frame at the start and fills it in when
// the sound is done; it is copied over that room here.
#include "gen/mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace gen {

namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame OpenEncoder(bool stereo, int sampleRate, const Mp3Settings& settings) {
  Lame lame(lame_init());
  if (!lame) return nullptr;
  lame_set_num_channels(lame.get(), stereo ? 2 : 1);
  lame_set_mode(lame.get(), stereo ? JOINT_STEREO : MONO);
  lame_set_in_samplerate(lame.get(), sampleRate);
  lame_set_out_samplerate(lame.get(), sampleRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_quality(lame.get(), static_cast<float>(settings.vbrQuality));
  lame_set_quality(lame.get(), settings.algorithmQuality);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  lame_set_bWriteVbrTag(lame.get(), 1);  // the info frame with the encoder's delay and padding
  if (lame_init_params(lame.get()) < 0) return nullptr;
  return lame;
}

}  // namespace

Bytes EncodeMp3(const Channels& sound, int sampleRate, const Mp3Settings& settings) {
  const bool stereo = !sound.right.empty();
  if (stereo && sound.right.size() != sound.left.size()) return {};
  Lame lame = OpenEncoder(stereo, sampleRate, settings);
  if (!lame) return {};
  const float* right = stereo ? sound.right.data() : sound.left.data();
  Bytes out;
  constexpr std::size_t Chunk = 8192;
  std::vector<unsigned char> buffer(Chunk * 5 / 4 + 7200);
  for (std::size_t at = 0; at < sound.left.size(); at += Chunk) {
    int n = static_cast<int>(std::min(Chunk, sound.left.size() - at));
    int written = lame_encode_buffer_ieee_float(lame.get(), sound.left.data() + at, right + at, n, buffer.data(),
                                                static_cast<int>(buffer.size()));
    if (written < 0) return {};
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  int written = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
  if (written < 0) return {};
  out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  std::size_t tag = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
  if (tag == 0 || tag > buffer.size() || tag > out.size()) return {};
  std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tag), out.begin());
  return out;
}

}  // namespace gen
