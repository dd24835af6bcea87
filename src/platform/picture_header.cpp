// A picture's size from its file's header, so that loading need not decode it.
#include "platform/platform_state.h"

#include <algorithm>
#include <iterator>

namespace {

// The caller must make sure four bytes exist at `at`. Each byte is widened before its shift, since
// 128 or more shifted by 24 would not fit a signed int.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
}

uint32_t LittleEndian32(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The eight signature bytes, then the length (13) and name of the first chunk, so a match also
// proves that width and height follow at 16 and 20.
constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr int32_t LargestSide = 1 << 15;

bool Sensible(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= LargestSide && height <= LargestSide;
}

} // namespace

// The outputs are written only on success; any other format leaves 0 x 0, which Sensible refuses.
bool PeekPictureSize(const std::vector<uint8_t>& bytes, int& width, int& height)
{
    int64_t w = 0, h = 0;
    if (bytes.size() >= 24 && std::equal(std::begin(PngSignature), std::end(PngSignature), bytes.begin())) {
        w = BigEndian32(bytes, 16);
        h = BigEndian32(bytes, 20);
    } else if (bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M' && LittleEndian32(bytes, 14) >= 40) {
        // Windows bitmaps of the common kind: a negative height is stored top down.
        w = static_cast<int32_t>(LittleEndian32(bytes, 18));
        h = static_cast<int32_t>(LittleEndian32(bytes, 22));
        // Negated in 64 bits, so even the lowest 32-bit value cannot overflow; -480 becomes 480.
        h = h < 0 ? -h : h;
    }
    if (!Sensible(w, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
