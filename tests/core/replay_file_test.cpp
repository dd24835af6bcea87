/*
 * Checks that a replay comes back from encoding unchanged, that damaged or forged bytes are
 * refused with a reason, and that old replays are picked for removal by their file names.
 * SampleReplay supplies the replay most tests encode; they then change bytes at known places and
 * hand the result to DecodeReplay. After such a change WithCrc renews the checksum, so that the
 * decoder gets as far as the check under test. The store test works on the global RankTable and
 * clears it before and after.
 */
#include "core/rank_table.h"
#include "core/replay_file.h"
#include "core/replay_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Replay SampleReplay()
{
    Replay replay;
    replay.gameVersion = "1.0.0";
    replay.contentChecksum = 0xdeadbeef;
    replay.randomState = 0x0123456789abcdefULL;
    replay.randomIncrement = 0xfedcba9876543211ULL;
    replay.start.mode = 1;
    replay.start.storyProgress = 3;
    replay.start.buttonMapping = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};
    replay.start.rankScores = {9000, 800, 0, 0, 0, 0, 0, 0};
    // 15 below the largest signed 32-bit value, so one 16 ms frame carries the clock past it.
    replay.start.clockTick = 0x7ffffff0;
    replay.start.previousButtons = 0x10;
    replay.start.stageIndex = 4;
    replay.endChecksum = 0xcafe;
    // Long runs of one mask under frame times that change every frame, as in the window.
    for (int i = 0; i < 500; ++i) {
        // Frames 0 to 299 hold 0x4 and the next 200 hold 0x24, while the time alternates between
        // 16 and 17 ms. Runs have to go by the buttons alone: with the time included, no run would
        // be longer than one frame. The test with a lowered frame count relies on the first run
        // being 300 long.
        replay.frames.push_back({i < 300 ? 0x4 : 0x24, false, false, 16 + i % 2});
    }
    replay.frames.push_back({0x3fff, false, true, -2147483000});  // the clock wrapped
    replay.frames.push_back({0x0, true, false, 1000});
    return replay;
}

void ExpectSame(const Replay& a, const Replay& b)
{
    EXPECT_EQ(a.gameVersion, b.gameVersion);
    EXPECT_EQ(a.contentChecksum, b.contentChecksum);
    EXPECT_EQ(a.randomState, b.randomState);
    EXPECT_EQ(a.randomIncrement, b.randomIncrement);
    EXPECT_EQ(a.endChecksum, b.endChecksum);
    EXPECT_EQ(a.start.mode, b.start.mode);
    EXPECT_EQ(a.start.storyProgress, b.start.storyProgress);
    EXPECT_EQ(a.start.buttonMapping, b.start.buttonMapping);
    EXPECT_EQ(a.start.rankScores, b.start.rankScores);
    EXPECT_EQ(a.start.clockTick, b.start.clockTick);
    EXPECT_EQ(a.start.previousButtons, b.start.previousButtons);
    EXPECT_EQ(a.start.stageIndex, b.start.stageIndex);
    // Stops here on a difference in length, because the loop indexes both lists by the size of the
    // first.
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (size_t i = 0; i < a.frames.size(); ++i) {
        EXPECT_EQ(a.frames[i].buttons, b.frames[i].buttons) << i;
        EXPECT_EQ(a.frames[i].escape, b.frames[i].escape) << i;
        EXPECT_EQ(a.frames[i].focusLost, b.frames[i].focusLost) << i;
        EXPECT_EQ(a.frames[i].elapsedMs, b.frames[i].elapsedMs) << i;
    }
}

// A hostile file that a damaged one cannot be: its CRC made right again.
Bytes WithCrc(Bytes bytes)
{
    // The last four bytes are the old CRC and are not part of what is summed. The input must hold
    // at least four bytes, or the subtraction wraps round to a huge size.
    bytes.resize(bytes.size() - 4);
    const uint32_t crc = Crc32(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return bytes;
}

// Where the frame count sits: after the magic, the versions, the content checksum, the random
// position, the start and the end checksum.
size_t FrameCountOffset(const Replay& replay) { return 4 + 2 + 1 + replay.gameVersion.size() + 4 + 16 + 33 * 4 + 4; }

} // namespace

TEST(ReplayFile, RoundTripsEveryField)
{
    const Replay replay = SampleReplay();
    const Bytes bytes = EncodeReplay(replay);
    Replay read;
    std::string why;
    ASSERT_TRUE(DecodeReplay(bytes, read, why)) << why;
    ExpectSame(replay, read);
    // Runs make it small: 502 frames in a few hundred bytes, not 502 records.
    EXPECT_LT(bytes.size(), 1400u);
}

// A file of the first version has no start stage: its runs began on the title.
TEST(ReplayFile, FirstVersionFilesStillRead)
{
    Replay replay = SampleReplay();
    Bytes bytes = EncodeReplay(replay);
    // The start stage is the last value of the start block, with only the 4-byte end checksum
    // between it and the frame count. For version "1.0.0" the count sits at 168, so the stage is
    // bytes 160 to 163.
    const size_t stageAt = FrameCountOffset(replay) - 8;
    bytes.erase(bytes.begin() + static_cast<long>(stageAt), bytes.begin() + static_cast<long>(stageAt + 4));
    bytes[4] = 1;
    Replay read;
    std::string why;
    ASSERT_TRUE(DecodeReplay(WithCrc(bytes), read, why)) << why;
    replay.start.stageIndex = 0;
    ExpectSame(replay, read);
}

TEST(ReplayFile, EmptyRunRoundTrips)
{
    Replay replay = SampleReplay();
    replay.frames.clear();
    Replay read;
    std::string why;
    ASSERT_TRUE(DecodeReplay(EncodeReplay(replay), read, why)) << why;
    EXPECT_TRUE(read.frames.empty());
}

TEST(ReplayFile, EveryCutAndEveryFlippedByteIsRefused)
{
    const Bytes bytes = EncodeReplay(SampleReplay());
    Replay read;
    std::string why;
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(DecodeReplay(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(size)), read, why)) << size;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        Bytes flipped = bytes;
        // Flipping one bit guarantees a changed byte whatever it held. The loop runs over the
        // CRC's own four bytes too.
        flipped[at] ^= 0x40;
        EXPECT_FALSE(DecodeReplay(flipped, read, why)) << at;
        EXPECT_FALSE(why.empty());
    }
}

TEST(ReplayFile, HostileFilesAreRefusedWithTheirReason)
{
    const Replay replay = SampleReplay();
    const Bytes good = EncodeReplay(replay);
    const size_t count = FrameCountOffset(replay);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    Bytes otherVersion = good;
    // Byte 4 follows the four magic bytes and is the low byte of the file version. This case keeps
    // its stale CRC, so the version has to be judged before the checksum for the reason to name
    // version 3.
    otherVersion[4] = 3;
    Bytes tooMany = good;
    tooMany[count + 3] = 0x7f;  // about two thousand million frames
    Bytes moreFrames = good;
    // The count is stored low byte first: 502 is 0xF6 0x01, so adding one here gives 503 without a
    // carry.
    moreFrames[count] += 1;     // the runs cover one frame less than claimed
    Bytes fewerFrames = good;
    fewerFrames[count] = 250;   // the first run, of 300 frames, reaches past the last frame
    fewerFrames[count + 1] = 0;
    Bytes trailing = good;
    // Put in ahead of the four CRC bytes, so it lies directly behind the frames once WithCrc has
    // replaced them.
    trailing.insert(trailing.end() - 4, 0x00);
    const Case cases[] = {
        {"another format", {'P', 'N', 'G', 0, 1, 0}, "not a replay file"},
        {"another file version", otherVersion, "file version 3"},
        {"a huge frame count", WithCrc(tooMany), "frames, more than it can hold"},
        {"runs short of the count", WithCrc(moreFrames), "frames are damaged"},
        {"runs past the count", WithCrc(fewerFrames), "frames are damaged"},
        {"bytes after the frames", WithCrc(trailing), "unexpected bytes"},
    };
    for (const Case& c : cases) {
        Replay read;
        std::string why;
        EXPECT_FALSE(DecodeReplay(c.bytes, read, why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(ReplayStore, KeepsTheNewestRunsAndThoseBehindTheTable)
{
    RankTable = {};
    RankDate old;
    old.year = 2020;
    old.month = 1;
    old.day = 2;
    RankTable[3] = RankEntry{5000, old};
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i) {
        RankDate when;
        when.year = 2026;
        when.month = 12;
        when.day = 1;
        when.minute = static_cast<uint16_t>(i);
        names.push_back(ReplayFileName(when));
    }
    // The oldest name is added last, so age must be read from the name and not from the position.
    // Keeping the last 20 entries as they stand would remove six names, minutes 0 to 5, instead of
    // five.
    names.push_back(ReplayFileName(old));
    const std::vector<std::string> removed = ReplaysToRemove(names);
    // 26 files: the newest 20 stay, and of the 6 older ones the run behind row 4 stays.
    ASSERT_EQ(removed.size(), 5u);
    // Minutes 5 to 24 are the newest 20, which leaves minutes 0 to 4 to go, listed oldest first.
    EXPECT_EQ(removed.front(), "20261201-000000-000.tsr");
    EXPECT_EQ(removed.back(), "20261201-000400-000.tsr");
    EXPECT_EQ(ReplayFileName(old), "20200102-000000-000.tsr");
    RankTable = {};
}
