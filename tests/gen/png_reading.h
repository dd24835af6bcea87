// Reading back the PNG files the generator writes: the chunks in order, and the
// image data inflated (still row-filtered), so tests can compare pixels without
// depending on how a given zlib happens to compress them.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gen/image_files.h"

namespace gen::testing {

struct PngChunk {
  std::string type;
  Bytes data;
  bool crcMatches = false;
};

inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// The chunks after the signature; stops at the first chunk that runs past the end.
inline std::vector<PngChunk> PngChunks(const Bytes& png) {
  std::vector<PngChunk> chunks;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    std::uint32_t n = Be32(png, at);
    if (at + 12 + n > png.size()) break;
    PngChunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                   Bytes(png.begin() + at + 8, png.begin() + at + 8 + n)};
    chunk.crcMatches = crc32(0, png.data() + at + 4, n + 4) == Be32(png, at + 8 + n);
    chunks.push_back(std::move(chunk));
    at += 12 + n;
  }
  return chunks;
}

// The IDAT chunks joined and inflated into `size` bytes; empty when they do not inflate to exactly that.
inline Bytes InflatedImageData(const Bytes& png, std::size_t size) {
  Bytes idat;
  for (const PngChunk& c : PngChunks(png))
    if (c.type == "IDAT") idat.insert(idat.end(), c.data.begin(), c.data.end());
  Bytes raw(size);
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size()) return {};
  return raw;
}

}  // namespace gen::testing
