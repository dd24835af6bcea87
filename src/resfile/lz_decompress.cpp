#include "resfile/lz_decompress.h"

#include <cstring>

#include "resfile/little_endian.h"

bool ReadLzStreamHeader(const uint8_t* stream, size_t available, LzStreamHeader& header)
{
    if (available < LzHeaderSize) return false;
    header.decompressedSize = ReadLe32(stream);
    header.streamSize = ReadLe32(stream + 4);
    header.escape = stream[8];
    return header.streamSize >= LzHeaderSize && header.streamSize <= available;
}

namespace {

struct BackReference {
    uint32_t length = 0;
    uint32_t distance = 0;
};

// Decodes the token after an escape code whose second byte is `code` (not the
// escape code itself). False when the token runs past the input.
bool DecodeBackReference(uint8_t code, uint8_t escape, const uint8_t*& in, const uint8_t* inEnd,
                         BackReference& ref)
{
    uint32_t v = code > escape ? code - 1u : code;
    uint32_t length = v >> 3;
    if (v & 4) {
        if (in == inEnd) return false;
        length += static_cast<uint32_t>(*in++) * 32;
    }
    ref.length = length + LzMinMatch;
    uint32_t selector = v & 3;
    if (selector == 3 || static_cast<size_t>(inEnd - in) < selector + 1) return false;
    uint32_t stored = in[0];
    if (selector >= 1) stored |= static_cast<uint32_t>(in[1]) << 8;
    if (selector == 2) stored |= static_cast<uint32_t>(in[2]) << 16;
    in += selector + 1;
    ref.distance = stored + 1;
    return true;
}

// Copies `length` bytes from `distance` behind `op`. The caller has checked that
// the source starts inside the output and the copy ends inside it. Overlapping
// copies repeat the last `distance` bytes, as the format requires.
void CopyBackReference(uint8_t* op, size_t room, uint32_t length, uint32_t distance)
{
    const uint8_t* src = op - distance;
    if (distance >= 16 && room >= length + 16) {
        // Whole 16-byte blocks never overlap their source here; the few bytes
        // written past the match are overwritten by what follows.
        for (uint32_t done = 0; done < length; done += 16) std::memcpy(op + done, src + done, 16);
    } else if (distance >= length) {
        std::memcpy(op, src, length);
    } else if (distance == 1) {
        std::memset(op, *src, length);
    } else {
        // The pattern has period `distance`; each copy may take everything
        // written so far from the pattern's start, doubling the span.
        uint32_t done = 0;
        while (done < length) {
            uint32_t span = distance + done;
            uint32_t chunk = length - done < span ? length - done : span;
            std::memcpy(op + done, src, chunk);
            done += chunk;
        }
    }
}

} // namespace

bool LzDecompress(const uint8_t* stream, size_t available, uint8_t* out, size_t outSize)
{
    LzStreamHeader header;
    if (!ReadLzStreamHeader(stream, available, header) || header.decompressedSize != outSize) return false;
    const uint8_t* in = stream + LzHeaderSize;
    const uint8_t* inEnd = stream + header.streamSize;
    uint8_t* op = out;
    uint8_t* opEnd = out + outSize;
    const uint8_t escape = header.escape;
    while (in < inEnd) {
        if (*in != escape) {
            // Literals run up to the next escape code; copy them as one block.
            const void* found = std::memchr(in, escape, static_cast<size_t>(inEnd - in));
            const uint8_t* runEnd = found ? static_cast<const uint8_t*>(found) : inEnd;
            size_t run = static_cast<size_t>(runEnd - in);
            if (run > static_cast<size_t>(opEnd - op)) return false;
            std::memcpy(op, in, run);
            op += run;
            in = runEnd;
        }
        if (in == inEnd) break;
        if (inEnd - in < 2) return false;
        uint8_t code = in[1];
        in += 2;
        if (code == escape) {
            if (op == opEnd) return false;
            *op++ = escape;
            continue;
        }
        BackReference ref;
        if (!DecodeBackReference(code, escape, in, inEnd, ref)) return false;
        if (ref.distance > static_cast<size_t>(op - out) || ref.length > static_cast<size_t>(opEnd - op)) {
            return false;
        }
        CopyBackReference(op, static_cast<size_t>(opEnd - op), ref.length, ref.distance);
        op += ref.length;
    }
    return op == opEnd;
}
