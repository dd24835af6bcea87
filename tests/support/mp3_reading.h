// Decoding an MP3 file the way the game hears it: through libmpg123 with
// gapless decoding on, which drops the encoder's delay and padding that the
// file's info frame records. Samples come out as floats, channels interleaved.
#pragma once
#include <mpg123.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace testing_mp3 {

// ok becomes true only when decoding reaches the end of the stream. After a failure midway,
// samples can still hold the part decoded so far.
struct DecodedMp3 {
  bool ok = false;
  long rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  // Counts samples per channel: 88200 samples in two channels are 44100 frames. Zero channels, the
  // state before a format is known, gives 0 instead of a division by zero.
  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Borrows the bytes without copying them, so they must outlive it. The position must never pass
// the size, or the unsigned subtraction in ReadMemory would wrap; both callbacks keep to that.
struct MemoryFile {
  const std::vector<std::uint8_t>* bytes = nullptr;
  std::size_t at = 0;
};

// Gives back less than asked near the end and 0 at the end, which the decoder takes as end of
// file.
inline ssize_t ReadMemory(void* handle, void* out, size_t size) {
  auto* file = static_cast<MemoryFile*>(handle);
  size_t n = std::min(size, file->bytes->size() - file->at);
  std::memcpy(out, file->bytes->data() + file->at, n);
  file->at += n;
  return static_cast<ssize_t>(n);
}

inline off_t SeekMemory(void* handle, off_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  off_t base = whence == SEEK_CUR ? static_cast<off_t>(file->at)
               : whence == SEEK_END ? static_cast<off_t>(file->bytes->size()) : 0;
  off_t to = base + offset;
  // Seeking exactly to the end is allowed. A refused seek leaves the position as it was.
  if (to < 0 || to > static_cast<off_t>(file->bytes->size())) return -1;
  file->at = static_cast<std::size_t>(to);
  return to;
}

struct HandleCloser {
  void operator()(mpg123_handle* h) const {
    mpg123_close(h);
    mpg123_delete(h);
  }
};

inline DecodedMp3 DecodeMp3(const std::vector<std::uint8_t>& bytes) {
  DecodedMp3 result;
  std::unique_ptr<mpg123_handle, HandleCloser> h(mpg123_new(nullptr, nullptr));
  if (!h) return result;
  MemoryFile file{&bytes, 0};
  mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
  // Clears the accepted output formats, then allows 32-bit floats alone, which is what lets the
  // read loop treat its buffer as floats.
  mpg123_format_none(h.get());
  for (long rate : {22050L, 44100L, 48000L})
    mpg123_format(h.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_replace_reader_handle(h.get(), ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
      mpg123_open_handle(h.get(), &file) != MPG123_OK)
    return result;
  int encoding = 0;
  if (mpg123_getformat(h.get(), &result.rate, &result.channels, &encoding) != MPG123_OK) return result;
  std::vector<unsigned char> buffer(1 << 16);
  for (;;) {
    size_t done = 0;
    int status = mpg123_read(h.get(), buffer.data(), buffer.size(), &done);
    const auto* floats = reinterpret_cast<const float*>(buffer.data());
    // Samples are kept before the status is looked at, because a call can deliver data along with
    // a status other than OK. done counts bytes, so a full 65536-byte buffer holds 16384 floats.
    result.samples.insert(result.samples.end(), floats, floats + done / sizeof(float));
    if (status == MPG123_DONE) break;
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return result;
  }
  result.ok = true;
  return result;
}

}  // namespace testing_mp3
