// The compressed-stream format: hand-made streams decode to what the format
// says, damaged streams are refused, and the compressor round-trips.
#include <gtest/gtest.h>

#include "resfile/little_endian.h"
#include "resfile/lz_compress.h"
#include "resfile/lz_decompress.h"
#include "resfile/resfile_fixtures.h"

namespace {

// Builds the nine-byte header by hand: output size, whole stream size with the header counted in,
// then the escape byte. The output size is written as given and not checked against the tokens, so
// tests can make the two disagree.
std::vector<uint8_t> Stream(uint32_t outputSize, uint8_t escape, const std::vector<uint8_t>& tokens)
{
    std::vector<uint8_t> stream;
    AppendLe(stream, outputSize, 4);
    AppendLe(stream, LzHeaderSize + tokens.size(), 4);
    stream.push_back(escape);
    stream.insert(stream.end(), tokens.begin(), tokens.end());
    return stream;
}

// The caller must size `out` beforehand, because its size is passed on as the exact output length
// expected.
bool Decode(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out)
{
    return LzDecompress(stream.data(), stream.size(), out.data(), out.size());
}

struct DecodeCase {
    const char* what;
    uint8_t escape;
    std::vector<uint8_t> tokens;
    std::vector<uint8_t> expected;
};

// The first `length` bytes of `pattern` repeated.
std::vector<uint8_t> Pattern(const std::vector<uint8_t>& pattern, size_t length)
{
    // Pattern({1, 2}, 5) gives 1 2 1 2 1. The pattern must not be empty, since its size is the
    // divisor.
    std::vector<uint8_t> out(length);
    for (size_t i = 0; i < length; ++i) out[i] = pattern[i % pattern.size()];
    return out;
}

TEST(LzDecompress, DecodesEachTokenForm)
{
    // 70000 bytes is more than two bytes of distance can reach (65536), which forces the
    // three-byte form.
    std::vector<uint8_t> far(70000, 0);
    for (size_t i = 0; i < far.size(); ++i) far[i] = static_cast<uint8_t>(i * 7 + i / 251);
    std::vector<uint8_t> farExpected = far;
    farExpected.insert(farExpected.end(), far.begin(), far.begin() + 5);  // from 70000 back
    std::vector<uint8_t> farTokens;
    for (uint8_t b : far) {
        farTokens.push_back(b);
        // 0xFF is the escape in this stream, so a literal 0xFF has to be written twice. A single
        // one would be read as the start of a match.
        if (b == 0xFF) farTokens.push_back(0xFF);
    }
    // length 5 -> v>>3 = 1; three-byte distance -> selector 2; v = 0b1010 = 10; escape 0xFF so c = v.
    uint32_t stored = 70000 - 1;
    // The distance is stored less one, low byte first: 69999 = 0x01116F becomes 6F 11 01.
    farTokens.insert(farTokens.end(), {0xFF, 10, static_cast<uint8_t>(stored), static_cast<uint8_t>(stored >> 8),
                                       static_cast<uint8_t>(stored >> 16)});

    // 300 bytes back is beyond the 256 that a one-byte distance can express, so the match below
    // needs the two-byte form.
    std::vector<uint8_t> two(300);
    for (size_t i = 0; i < two.size(); ++i) two[i] = static_cast<uint8_t>(i % 200);  // no 0xFF
    std::vector<uint8_t> twoTokens = two;
    // length 4, distance 300 -> stored 299 = 0x012B, selector 1: v = 1
    twoTokens.insert(twoTokens.end(), {0xFF, 1, 0x2B, 0x01});
    std::vector<uint8_t> twoExpected = two;
    twoExpected.insert(twoExpected.end(), two.begin(), two.begin() + 4);

    // A match is the escape, a code, an optional extra length byte and the distance less one. A
    // code equal to the escape means a literal, so codes above it are stored one higher. In the
    // case below the escape, code 0 gives length 4 and stored distance 1 means two back, so 9 8
    // grows to 9 8 9 8 9 8. In the period 3 case, nine bytes are copied from three back, so the
    // copy must run forward byte by byte and read what it has just written.
    std::vector<DecodeCase> cases = {
        {"literals only", 0xFF, {1, 2, 3}, {1, 2, 3}},
        // v = (10 - 4) << 3 = 48, selector 0, distance stored 0
        {"distance 1, length 10", 0xFF, {7, 0xFF, 48, 0}, Pattern({7}, 11)},
        {"escaped escape", 0x41, {0x41, 0x41, 0x42}, {0x41, 0x42}},
        // code 0x2D above escape 0x10 means v = 0x2C: (v >> 3) = 5, bit 2 set so one extra length
        // byte follows (2, worth 64), selector 0: length 5 + 64 + 4 = 73 at distance 2.
        {"extra length byte and code above the escape", 0x10, {1, 2, 0x10, 0x2D, 2, 1}, Pattern({1, 2}, 75)},
        {"code below the escape is taken as is", 0x80, {9, 8, 0x80, 0x00, 1}, {9, 8, 9, 8, 9, 8}},
        {"overlap with period 3", 0xFF, {1, 2, 3, 0xFF, (9 - 4) << 3, 2}, Pattern({1, 2, 3}, 12)},
        {"two-byte distance", 0xFF, twoTokens, twoExpected},
        {"three-byte distance", 0xFF, farTokens, farExpected},
    };
    for (const DecodeCase& c : cases) {
        std::vector<uint8_t> out(c.expected.size());
        EXPECT_TRUE(Decode(Stream(static_cast<uint32_t>(out.size()), c.escape, c.tokens), out)) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(LzDecompress, RefusesDamagedStreams)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> stream;
        // The length the caller asks for, which may differ from the size declared in the stream's
        // header.
        size_t outputSize;
    };
    std::vector<uint8_t> good = Stream(3, 0xFF, {1, 0xFF, 0x00, 0});  // 1 then 4 more copies would be 5
    // Eight bytes is one short of the nine-byte header.
    std::vector<uint8_t> shortHeader(8, 0);
    std::vector<uint8_t> streamTooLong = Stream(1, 0xFF, {1});
    // The stream is ten bytes long, nine of header and one token, but now claims eleven.
    WriteLe32(streamTooLong.data() + 4, 11);
    // The token cases stop at different points of a match. In the distance case one byte has been
    // written and the match asks for two back. Code 4 has the extra-length bit set but nothing
    // follows. Code 2 selects a three-byte distance and only one byte is there.
    std::vector<Case> cases = {
        {"header cut short", shortHeader, 0},
        {"stream size beyond the bytes given", streamTooLong, 1},
        {"declared size differs from the buffer", Stream(2, 0xFF, {1, 2}), 3},
        {"tokens write past the declared size", Stream(2, 0xFF, {1, 2, 3}), 2},
        {"match writes past the declared size", good, 3},
        {"tokens end before the output is full", Stream(4, 0xFF, {1, 2}), 4},
        {"distance reaches before the output", Stream(6, 0xFF, {1, 0xFF, (5 - 4) << 3, 1}), 6},
        {"selector 3", Stream(5, 0xFF, {1, 0xFF, 3, 0, 0, 0}), 5},
        {"escape at the very end", Stream(1, 0xFF, {1, 0xFF}), 1},
        {"extra length byte missing", Stream(40, 0xFF, {1, 0xFF, 4}), 40},
        {"distance bytes missing", Stream(6, 0xFF, {1, 0xFF, 2, 0}), 6},
    };
    for (const Case& c : cases) {
        // The decoder is told about outputSize bytes only. The 64 bytes of 0xEE behind them are a
        // guard zone that must come back unchanged, even when a stream is refused halfway.
        std::vector<uint8_t> out(c.outputSize + 64, 0xEE);
        EXPECT_FALSE(LzDecompress(c.stream.data(), c.stream.size(), out.data(), c.outputSize)) << c.what;
        for (size_t i = c.outputSize; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << c.what << " wrote past the end";
    }
}

TEST(LzCompress, RoundTripsAndShrinksRepetitiveData)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        bool shouldShrink;
    };
    std::vector<uint8_t> everyValue(256 * 40);
    // Because 31 is odd, each block of 256 holds all byte values once, so whichever byte serves as
    // the escape also occurs as data. The next block is the same cycle started at another point,
    // which leaves long matches to find.
    for (size_t i = 0; i < everyValue.size(); ++i) everyValue[i] = static_cast<uint8_t>(i * 31 + i / 256);
    std::vector<uint8_t> farRepeat = MixedBytes(300000, 7);
    farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 100000);  // needs 3-byte distances
    std::vector<Case> cases = {
        {"empty", {}, false},
        {"one byte", {42}, false},
        {"every byte value, escape included", everyValue, true},
        {"one long run past the longest match", std::vector<uint8_t>(50000, 9), true},
        {"mixed runs, ramps and noise", MixedBytes(200000, 3), true},
        {"a repeat 300000 bytes back", farRepeat, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> stream = LzCompress(c.data.data(), c.data.size());
        std::vector<uint8_t> out(c.data.size());
        // The buffer has exactly the original size, and the decoder refuses a stream that declares
        // another, so this also checks the size the compressor wrote.
        ASSERT_TRUE(LzDecompress(stream.data(), stream.size(), out.data(), out.size())) << c.what;
        EXPECT_EQ(out, c.data) << c.what;
        if (c.shouldShrink) {
            // Asks for a saving of more than a tenth: 50000 bytes must end up below 45000. The
            // empty and one-byte inputs are exempt, as the header alone is longer than they are.
            EXPECT_LT(stream.size(), c.data.size() * 9 / 10) << c.what;
        }
    }
    // The far repeat only pays when the finder reaches 300000 bytes back.
    std::vector<uint8_t> head(farRepeat.begin(), farRepeat.begin() + 300000);
    // Mixed data shrinks somewhat by itself, so the limit above could be met without the far
    // match. Here the 100000 repeated bytes may add less than 2000 to what the first 300000 cost
    // alone.
    EXPECT_LT(LzCompress(farRepeat.data(), farRepeat.size()).size(), LzCompress(head.data(), head.size()).size() + 2000);
}

} // namespace
