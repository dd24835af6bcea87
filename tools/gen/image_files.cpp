// BMP and PNG writing. PNG rows use the filter that makes each row's bytes
// smallest in sum, then zlib at its best level: deterministic and compact.
#include "gen/image_files.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

namespace gen {

// Appends the low `bytes` bytes of `value`, least significant first, as BMP headers want them: 54
// in four bytes becomes 36 00 00 00 in hex.
static void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// PNG stores its lengths, sizes and checksums the other way round, most significant byte first.
static void PutBe32(Bytes& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes EncodeBmp(const Canvas& canvas) {
  // BMP rows take a multiple of four bytes: 5 pixels need 15 bytes and get (15 + 3) & ~3 = 16,
  // while 4 pixels need 12 and stay at 12.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(canvas.width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(canvas.height);
  Bytes out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // The pixels start after 54 bytes, the 14-byte file header plus the 40-byte info header, so 54
  // counts in the file size here and is the pixel offset two lines on.
  PutLe(out, 54 + imageBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(canvas.width), 4);
  PutLe(out, static_cast<std::uint32_t>(canvas.height), 4);  // positive: rows bottom-up
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, imageBytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = canvas.height - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < canvas.width; ++x) {
      Rgba p = GetPixel(canvas, x, y);
      // 24-bit BMP has no alpha, so a colour left in a fully transparent pixel would show; a
      // partly transparent pixel keeps its colour and loses only its alpha.
      if (p.a == 0) p = Rgba{0, 0, 0, 0};
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
      written += 3;
    }
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  return out;
}

static void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length before them, so the place where
  // the type starts is remembered.
  std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
  PutBe32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and above-left (c) is nearest to a + b - c. For 10, 20,
// 15 the estimate is 15, so c wins. Ties go to a, then b; a decoder breaks them in the same order,
// so it must not change.
static int Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Filters one row (4 bytes per pixel) with filter type `type` into `out`.
static void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, int type, Bytes& out) {
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours are the same channel one pixel (4 bytes) to the left and one row up, taken from
    // the unfiltered rows; those outside the picture count as 0.
    int a = i >= 4 ? row[i - 4] : 0;
    int b = above ? above[i] : 0;
    int c = (above && i >= 4) ? above[i - 4] : 0;
    int predicted = 0;
    if (type == 1) predicted = a;
    if (type == 2) predicted = b;
    if (type == 3) predicted = (a + b) / 2;
    if (type == 4) predicted = Paeth(a, b, c);
    // The difference wraps to a byte: 5 - 10 is stored as 251, and a decoder adding 10 gets 5 back
    // modulo 256.
    out.push_back(static_cast<std::uint8_t>(row[i] - predicted));
  }
}

static Bytes FilteredImage(const Canvas& canvas) {
  const std::size_t n = static_cast<std::size_t>(canvas.width) * 4;
  Bytes raw(n * canvas.height);
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      Rgba p = GetPixel(canvas, x, y);
      std::uint8_t* at = &raw[y * n + x * 4];
      // Fully transparent pixels become all zeros, so colours hidden under them neither reach the
      // file nor sway the filter choice.
      at[0] = p.a ? p.r : 0, at[1] = p.a ? p.g : 0, at[2] = p.a ? p.b : 0, at[3] = p.a;
    }
  Bytes out;
  for (int y = 0; y < canvas.height; ++y) {
    const std::uint8_t* row = &raw[y * n];
    const std::uint8_t* above = y > 0 ? &raw[(y - 1) * n] : nullptr;
    Bytes best;
    long bestCost = -1;
    int bestType = 0;
    for (int type = 0; type < 5; ++type) {
      Bytes candidate;
      FilterRow(row, above, n, type, candidate);
      long cost = 0;
      // Bytes count by their distance from 0 as signed values, so 251 costs 5, not 251.
      for (std::uint8_t v : candidate) cost += v < 128 ? v : 256 - v;
      // Only a strictly lower cost replaces the best, so on a tie the lower filter type stays.
      if (bestCost < 0 || cost < bestCost) bestCost = cost, best = std::move(candidate), bestType = type;
    }
    out.push_back(static_cast<std::uint8_t>(bestType));
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

Bytes EncodePng(const Canvas& canvas) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  PutBe32(header, static_cast<std::uint32_t>(canvas.width));
  PutBe32(header, static_cast<std::uint32_t>(canvas.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(out, "IHDR", header);
  Bytes filtered = FilteredImage(canvas);
  // packedSize goes in as the buffer's capacity, the most zlib can need for this input, and comes
  // back as the size really used.
  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  Bytes packed(packedSize);
  compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 9);
  packed.resize(packedSize);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

static bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The comparison is case-sensitive: a name ending in ".PNG" gets BMP data.
Bytes EncodePicture(const Canvas& canvas, const std::string& fileName) {
  if (EndsWith(fileName, ".png") || EndsWith(fileName, ".jpg") || EndsWith(fileName, ".jpeg"))
    return EncodePng(canvas);
  return EncodeBmp(canvas);
}

}  // namespace gen
