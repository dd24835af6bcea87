// The compressed-stream format of archive entries. A 9-byte header (output
// size, stream size including the header, escape code) and then tokens: any
// byte but the escape code is itself; escape+escape is one escape byte;
// escape+c starts a back-reference whose length and distance width are packed
// into c (see lz_decompress.cpp and lz_compress.cpp for the two directions).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t LzHeaderSize = 9;
constexpr uint32_t LzMinMatch = 4;
// Length bits of one token: 5 in the code byte, 8 in the optional extra byte.
constexpr uint32_t LzMaxMatch = LzMinMatch + 31 + 255 * 32;
// Three distance bytes at most.
constexpr uint32_t LzMaxDistance = 1u << 24;
// No token yields more output per input byte than a longest match with a
// one-byte distance (escape, code, extra length, distance): a hard bound that
// lets readers refuse absurd declared sizes before allocating.
constexpr uint64_t LzMaxExpansion = (LzMaxMatch + 3) / 4;

struct LzStreamHeader {
    uint32_t decompressedSize = 0;
    uint32_t streamSize = 0;
    uint8_t escape = 0;
};

// False when fewer than 9 bytes are given or the stream size cannot be right
// (below 9, or beyond `available`).
bool ReadLzStreamHeader(const uint8_t* stream, size_t available, LzStreamHeader& header);
