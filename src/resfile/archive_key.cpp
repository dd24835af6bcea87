#include "resfile/archive_key.h"

#include <cstring>

namespace {

// What an empty key string turns into before the per-position rules.
constexpr uint8_t KeyFillValue = 0x3D;
// Every byte of the fallback key.
constexpr uint8_t FallbackKeyValue = 0xA5;

uint8_t RotateLeft(uint8_t value, int bits)
{
    return static_cast<uint8_t>((value << bits) | (value >> (8 - bits)));
}

uint8_t SwapHalves(uint8_t value) { return RotateLeft(value, 4); }

// One rule per key position. The constants are chosen so that, for every byte
// value, the twelve positions give twelve different key bytes: a key string of
// repeated characters, or a short one repeated to fill the key, never shows
// its period in the scrambled bytes.
uint8_t TransformKeyByte(uint8_t value, int position)
{
    switch (position) {
    case 0: return static_cast<uint8_t>(~value);
    case 1: return static_cast<uint8_t>(SwapHalves(value) ^ 0x8D);
    case 2: return static_cast<uint8_t>(RotateLeft(value, 3) ^ 0xB5);
    case 3: return static_cast<uint8_t>(value ^ 0x28);
    case 4: return static_cast<uint8_t>(RotateLeft(value, 5) ^ 0x7A);
    case 5: return static_cast<uint8_t>(~SwapHalves(value) ^ 0x69);
    case 6: return static_cast<uint8_t>(RotateLeft(value, 3) ^ 0x83);
    case 7: return static_cast<uint8_t>(value ^ 0x2E);
    case 8: return static_cast<uint8_t>(~RotateLeft(value, 5) ^ 0x8A);
    case 9: return static_cast<uint8_t>(SwapHalves(value) ^ 0x3A);
    case 10: return static_cast<uint8_t>(~value ^ 0x74);
    default: return static_cast<uint8_t>(RotateLeft(value, 5) ^ 0x20);
    }
}

} // namespace

ArchiveKey DeriveArchiveKey(const std::string& keyString)
{
    ArchiveKey key;
    for (int i = 0; i < ArchiveKeyLength; ++i) {
        uint8_t raw = keyString.empty() ? KeyFillValue
                                        : static_cast<uint8_t>(keyString[i % keyString.size()]);
        key[i] = TransformKeyByte(raw, i);
    }
    return key;
}

ArchiveKey FallbackArchiveKey()
{
    ArchiveKey key;
    key.fill(FallbackKeyValue);
    return key;
}

void ScrambleArchiveBytes(uint8_t* bytes, size_t size, uint64_t fileOffset, const ArchiveKey& key)
{
    // Expand the key once into a phase-aligned run so the inner loop is a plain
    // XOR of long blocks; archives are scrambled end to end, so this is hot.
    uint8_t pattern[ArchiveKeyLength * 16];
    int phase = static_cast<int>(fileOffset % ArchiveKeyLength);
    for (size_t i = 0; i < sizeof(pattern); ++i) pattern[i] = key[(phase + i) % ArchiveKeyLength];
    size_t done = 0;
    while (size - done >= sizeof(pattern)) {
        for (size_t i = 0; i < sizeof(pattern); ++i) bytes[done + i] ^= pattern[i];
        done += sizeof(pattern);
    }
    for (size_t i = 0; done + i < size; ++i) bytes[done + i] ^= pattern[i];
}
