/*
 * Packs a replay into bytes and unpacks it again. Writer and Reader offer the same Field calls, so
 * the one VisitStart template sets the order of the start state for both directions. After the
 * fixed fields come two streams of runs, first the inputs and then the frame times, and last a CRC
 * of everything before it. Decoding checks the magic, the version and the CRC before it parses the
 * rest, and a failed read marks the Reader for good, so several reads can share one check.
 */
#include "core/replay_file.h"

namespace {

constexpr uint8_t Magic[4] = {'T', 'S', 'R', 'P'};
constexpr int ButtonBits = 14;
// The two flags sit just above the button bits, as 0x4000 and 0x8000, so a packed input stays
// within 16 bits and takes at most three bytes as a varint.
constexpr int32_t EscapeFlag = 1 << ButtonBits;
constexpr int32_t FocusFlag = 1 << (ButtonBits + 1);
// Must stay below 256, since the file gives the text's length one byte.
constexpr size_t MaxVersionBytes = 32;

struct Writer {
    std::vector<uint8_t> bytes;

    void U8(uint8_t value) { bytes.push_back(value); }
    void U32(uint32_t value)
    {
        // Low byte first whatever the machine's own order, as Reader::U32 expects.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    // Seven bits a byte, lowest group first, with the high bit set on every byte but the last: 300
    // becomes 0xac 0x02.
    void Varint(uint32_t value)
    {
        while (value >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    void U64(uint64_t value)
    {
        U32(static_cast<uint32_t>(value));
        U32(static_cast<uint32_t>(value >> 32));
    }
    // Takes a non-const reference only to match Reader's Field, so that VisitStart compiles for
    // both; nothing is changed here.
    void Field(int32_t& value) { U32(static_cast<uint32_t>(value)); }
    void Field(uint32_t& value) { U32(value); }
};

// Strict: anything past the end is a failure, never a zero.
struct Reader {
    const std::vector<uint8_t>& bytes;
    // One past the last byte that may be read; DecodeReplay sets it to where the CRC begins.
    size_t end;
    size_t at = 0;
    bool ok = true;

    // Once ok is false it stays false, and later reads give 0 without moving on. `at` never passes
    // `end`, so the subtraction cannot wrap.
    bool Have(size_t count)
    {
        if (!ok || end - at < count) ok = false;
        return ok;
    }
    uint8_t U8() { return Have(1) ? bytes[at++] : 0; }
    uint32_t U32()
    {
        if (!Have(4)) return 0;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at++]) << (8 * i);
        return value;
    }
    uint32_t Varint()
    {
        uint32_t value = 0;
        // Five bytes at most. The fifth can add only the top four bits, so a larger one, or one
        // that asks for a sixth byte, ends in failure.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = U8();
            if (!ok) return 0;
            if (shift == 28 && byte > 0x0f) break;  // more than 32 bits
            value |= static_cast<uint32_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) return value;
        }
        ok = false;
        return 0;
    }
    uint64_t U64()
    {
        // The low half needs its own statement: C++ does not fix which side of `|` is evaluated
        // first, and both calls move `at`.
        const uint64_t low = U32();
        return low | (static_cast<uint64_t>(U32()) << 32);
    }
    void Field(int32_t& value) { value = static_cast<int32_t>(U32()); }
    void Field(uint32_t& value) { value = U32(); }
};

// The order of these calls is the file format. Moving one would misread replays already saved, and
// their CRC would still match. A new field goes at the end behind a version test, as stageIndex
// does; an older file then leaves it at its default.
template <class Io>
void VisitStart(Io& io, ReplayStart& start, unsigned version)
{
    io.Field(start.mode);
    io.Field(start.scene);
    io.Field(start.language);
    io.Field(start.storyProgress);
    io.Field(start.difficultyDivisor);
    for (int32_t& entry : start.buttonMapping) io.Field(entry);
    for (uint32_t& score : start.rankScores) io.Field(score);
    io.Field(start.clockTick);
    io.Field(start.frameCounter);
    io.Field(start.previousButtons);
    io.Field(start.fadeMode);
    io.Field(start.fadeStep);
    io.Field(start.fadeAccumulator);
    io.Field(start.fadeCount);
    io.Field(start.fadeLastCompleted);
    io.Field(start.titleCursor);
    if (version >= 2) io.Field(start.stageIndex);
}

// Button bits from 14 up are dropped, so they cannot be taken for the flags.
int32_t PackedInput(const ReplayFrame& frame)
{
    return (frame.buttons & ((1 << ButtonBits) - 1)) | (frame.escape ? EscapeFlag : 0) |
           (frame.focusLost ? FocusFlag : 0);
}

// Frame times may run backwards once, when the clock wraps: zigzag keeps them small.
uint32_t Zigzag(int32_t value)
{
    // The sign moves to the lowest bit: 0, -1, 1, 16 become 0, 1, 2, 32. Left as it is, a negative
    // time would take five bytes as a varint.
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}
int32_t Unzigzag(uint32_t value)
{
    return static_cast<int32_t>((value >> 1) ^ (0u - (value & 1u)));
}

// Runs of equal values of `valueOf` over the frames: (length, value) pairs.
template <class ValueOf>
void WriteRuns(Writer& out, const std::vector<ReplayFrame>& frames, ValueOf valueOf)
{
    // Frame times 16, 16, 17 go out as the pairs (2, 32) and (1, 34). No count of runs is written;
    // the reader stops when the runs cover the frame count stored earlier.
    for (size_t first = 0; first < frames.size();) {
        size_t next = first + 1;
        while (next < frames.size() && valueOf(frames[next]) == valueOf(frames[first])) ++next;
        out.Varint(static_cast<uint32_t>(next - first));
        out.Varint(valueOf(frames[first]));
        first = next;
    }
}

// Reads runs until they cover every frame; a run that reaches past the last
// frame or is empty fails the reader.
template <class Apply>
void ReadRuns(Reader& in, std::vector<ReplayFrame>& frames, Apply apply)
{
    for (size_t done = 0; in.ok && done < frames.size();) {
        const uint32_t length = in.Varint();
        const uint32_t value = in.Varint();
        // An empty run would never move `done` on. Comparing with what is left keeps `apply`
        // inside the frames.
        if (!in.ok || length == 0 || length > frames.size() - done) {
            in.ok = false;
            return;
        }
        for (uint32_t i = 0; i < length; ++i) apply(frames[done + i], value);
        done += length;
    }
}

} // namespace

// The inversions on entry and exit cancel between calls, so passing one part's result as `crc` for
// the next gives the CRC of both parts together.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The mask is all ones when the lowest bit is set and zero otherwise, which applies the
        // polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<uint8_t> EncodeReplay(const Replay& replay)
{
    Writer out;
    out.bytes.assign(std::begin(Magic), std::end(Magic));
    out.U8(ReplayFileVersion & 0xff);
    out.U8(ReplayFileVersion >> 8);
    const std::string version = replay.gameVersion.substr(0, MaxVersionBytes);
    out.U8(static_cast<uint8_t>(version.size()));
    out.bytes.insert(out.bytes.end(), version.begin(), version.end());
    out.U32(replay.contentChecksum);
    out.U64(replay.randomState);
    out.U64(replay.randomIncrement);
    // A copy, because VisitStart needs a start it could write to and `replay` is const.
    ReplayStart start = replay.start;
    VisitStart(out, start, ReplayFileVersion);
    out.U32(replay.endChecksum);
    out.U32(static_cast<uint32_t>(replay.frames.size()));
    WriteRuns(out, replay.frames, [](const ReplayFrame& f) { return static_cast<uint32_t>(PackedInput(f)); });
    WriteRuns(out, replay.frames, [](const ReplayFrame& f) { return Zigzag(f.elapsedMs); });
    // The CRC is worked out before U32 appends it, so it covers everything but itself.
    out.U32(Crc32(out.bytes.data(), out.bytes.size()));
    return out.bytes;
}

bool DecodeReplay(const std::vector<uint8_t>& bytes, Replay& replay, std::string& why)
{
    // Whatever the caller had is gone even on failure, and a late failure can leave some fields
    // filled in, so only a true result makes `replay` usable.
    replay = Replay{};
    if (bytes.size() < 6 || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin())) {
        why = "not a replay file";
        return false;
    }
    // Tested ahead of the CRC, so a file of an unsupported version is reported as that and not as
    // damaged.
    const unsigned version = bytes[4] | (bytes[5] << 8);
    if (version < OldestReplayFileVersion || version > ReplayFileVersion) {
        why = "file version " + std::to_string(version) + ", this game reads versions " +
              std::to_string(OldestReplayFileVersion) + " to " + std::to_string(ReplayFileVersion);
        return false;
    }
    // Six bytes of magic and version and four of CRC; with fewer, `body` would reach back into the
    // header.
    if (bytes.size() < 10) {
        why = "cut off";
        return false;
    }
    const size_t body = bytes.size() - 4;
    const uint32_t stored = bytes[body] | (bytes[body + 1] << 8) | (bytes[body + 2] << 16) |
                            (static_cast<uint32_t>(bytes[body + 3]) << 24);
    if (Crc32(bytes.data(), body) != stored) {
        why = "damaged or cut off (its checksum does not match)";
        return false;
    }
    Reader in{bytes, body, 6};
    const uint8_t versionBytes = in.U8();
    if (in.Have(versionBytes)) {
        replay.gameVersion.assign(bytes.begin() + static_cast<long>(in.at),
                                  bytes.begin() + static_cast<long>(in.at + versionBytes));
        in.at += versionBytes;
    }
    replay.contentChecksum = in.U32();
    replay.randomState = in.U64();
    replay.randomIncrement = in.U64();
    VisitStart(in, replay.start, version);
    replay.endChecksum = in.U32();
    const uint32_t frameCount = in.U32();
    // Every run takes at least two bytes, so a count the rest cannot hold is refused before allocating.
    if (in.ok && (frameCount > ReplayMaxFrames || (frameCount > 0 && in.end - in.at < 4))) {
        why = "claims " + std::to_string(frameCount) + " frames, more than it can hold";
        return false;
    }
    // ReadRuns takes the number of frames from the vector's size, so this comes first. After a
    // failed read the vector stays empty and both passes do nothing.
    if (in.ok) replay.frames.resize(frameCount);
    ReadRuns(in, replay.frames, [](ReplayFrame& f, uint32_t packed) {
        f.buttons = static_cast<int32_t>(packed) & ((1 << ButtonBits) - 1);
        f.escape = (packed & EscapeFlag) != 0;
        f.focusLost = (packed & FocusFlag) != 0;
    });
    ReadRuns(in, replay.frames, [](ReplayFrame& f, uint32_t zigzag) { f.elapsedMs = Unzigzag(zigzag); });
    if (!in.ok) {
        why = "its frames are damaged";
        return false;
    }
    // The runs must end exactly where the CRC begins.
    if (in.at != in.end) {
        why = "holds " + std::to_string(in.end - in.at) + " unexpected bytes after its frames";
        return false;
    }
    return true;
}
