#include "resfile/lz_compress.h"

#include <algorithm>
#include <array>

#include "resfile/little_endian.h"
#include "resfile/lz_stream.h"

namespace {

// Hash table size grows with the input up to this many bits; small files do
// not pay for clearing a table sized for large ones.
constexpr int MaxHashBits = 20;
constexpr int MinHashBits = 8;
constexpr uint32_t NoPosition = UINT32_MAX;
// How many earlier positions with the same hash are tried per search. Enough
// to find the long runs of pictures without making packing crawl.
constexpr int ChainDepth = 32;
// A match this long is taken at once; searching further gains little.
constexpr uint32_t GoodEnoughMatch = 258;

struct Match {
    uint32_t length = 0;
    uint32_t distance = 0;
    int gain = 0;  // bytes saved against writing the covered bytes as literals
};

int DistanceBytes(uint32_t distance)
{
    uint32_t stored = distance - 1;
    return stored < 0x100 ? 1 : stored < 0x10000 ? 2 : 3;
}

int MatchCost(uint32_t length, uint32_t distance)
{
    return 2 + (length - LzMinMatch >= 32 ? 1 : 0) + DistanceBytes(distance);
}

// Hash chains over every position: `head` holds the newest position for each
// hash of four bytes, `previous` links each position to the one before it.
struct MatchFinder {
    const uint8_t* data;
    uint32_t size;
    std::vector<uint32_t> head;
    std::vector<uint32_t> previous;
    uint32_t windowMask;
    int hashBits = MinHashBits;

    MatchFinder(const uint8_t* bytes, uint32_t count) : data(bytes), size(count)
    {
        while (hashBits < MaxHashBits && (1u << hashBits) < count) ++hashBits;
        head.assign(1u << hashBits, NoPosition);
        uint32_t window = 1;
        while (window < count && window < LzMaxDistance) window <<= 1;
        previous.assign(window, NoPosition);
        windowMask = window - 1;
    }

    uint32_t HashAt(uint32_t pos) const
    {
        uint32_t word = ReadLe32(data + pos);
        return (word * 2654435761u) >> (32 - hashBits);
    }

    void Insert(uint32_t pos)
    {
        if (pos + LzMinMatch > size) return;
        uint32_t& slot = head[HashAt(pos)];
        previous[pos & windowMask] = slot;
        slot = pos;
    }

    uint32_t MatchLength(uint32_t candidate, uint32_t pos, uint32_t limit) const
    {
        uint32_t length = 0;
        while (length < limit && data[candidate + length] == data[pos + length]) ++length;
        return length;
    }

    Match Find(uint32_t pos) const
    {
        Match best;
        if (pos + LzMinMatch > size) return best;
        uint32_t limit = std::min(LzMaxMatch, size - pos);
        uint32_t candidate = head[HashAt(pos)];
        for (int step = 0; step < ChainDepth && candidate != NoPosition && candidate < pos; ++step) {
            uint32_t distance = pos - candidate;
            // Ring slots of positions older than the window have been reused.
            if (distance > LzMaxDistance || distance > windowMask + 1) break;
            if (data[candidate + best.length] == data[pos + best.length] || best.length == 0) {
                uint32_t length = MatchLength(candidate, pos, limit);
                if (length >= LzMinMatch) {
                    int gain = static_cast<int>(length) - MatchCost(length, distance);
                    if (gain > best.gain) best = Match{length, distance, gain};
                    if (length >= GoodEnoughMatch || length == limit) break;
                }
            }
            candidate = previous[candidate & windowMask];
        }
        return best;
    }
};

// The byte that occurs least often costs least when every copy of it in the
// data has to be doubled.
uint8_t RarestByte(const uint8_t* data, uint32_t size)
{
    std::array<uint32_t, 256> counts{};
    for (uint32_t i = 0; i < size; ++i) ++counts[data[i]];
    return static_cast<uint8_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
}

struct TokenWriter {
    std::vector<uint8_t>& out;
    uint8_t escape;

    void Literal(uint8_t byte)
    {
        out.push_back(byte);
        if (byte == escape) out.push_back(escape);
    }

    void BackReference(uint32_t length, uint32_t distance)
    {
        uint32_t extra = (length - LzMinMatch) >> 5;
        uint32_t stored = distance - 1;
        int distanceBytes = DistanceBytes(distance);
        uint32_t v = ((length - LzMinMatch) & 31) << 3 | (extra ? 4u : 0u) | static_cast<uint32_t>(distanceBytes - 1);
        // The code byte skips the escape value itself, which would mean "literal escape".
        out.push_back(escape);
        out.push_back(static_cast<uint8_t>(v < escape ? v : v + 1));
        if (extra) out.push_back(static_cast<uint8_t>(extra));
        AppendLe(out, stored, distanceBytes);
    }
};

} // namespace

std::vector<uint8_t> LzCompress(const uint8_t* data, size_t size)
{
    uint32_t count = static_cast<uint32_t>(size);
    std::vector<uint8_t> stream;
    stream.reserve(LzHeaderSize + size + size / 16);
    AppendLe(stream, count, 4);
    AppendLe(stream, 0, 4);  // stream size, filled in at the end
    uint8_t escape = RarestByte(data, count);
    stream.push_back(escape);
    TokenWriter writer{stream, escape};
    MatchFinder finder(data, count);
    uint32_t pos = 0;
    while (pos < count) {
        Match match = finder.Find(pos);
        finder.Insert(pos);
        // Lazy step: a literal now pays when the match one byte later saves more.
        while (match.gain > 0 && pos + 1 < count) {
            Match later = finder.Find(pos + 1);
            if (later.gain <= match.gain) break;
            writer.Literal(data[pos]);
            ++pos;
            finder.Insert(pos);
            match = later;
        }
        if (match.gain > 0) {
            writer.BackReference(match.length, match.distance);
            for (uint32_t i = 1; i < match.length; ++i) finder.Insert(pos + i);
            pos += match.length;
        } else {
            writer.Literal(data[pos]);
            ++pos;
        }
    }
    WriteLe32(stream.data() + 4, static_cast<uint32_t>(stream.size()));
    return stream;
}
