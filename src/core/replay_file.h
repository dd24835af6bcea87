// A replay: what a run started from and what came in each of its frames, and
// the file that keeps it.
//
// The file is small and says what it needs to play the same again: its own
// format version, the game's version, a checksum of the content that decides
// play, where the run's random numbers began, its language and play-changing settings, the state the
// title left for the run to start from, and, at the end, a checksum of the game
// state the run ended in. The frames follow as runs of equal input (button mask,
// Escape, a lost window focus) and runs of equal frame times, since both change
// far less often than once a frame. A CRC over the whole file makes a damaged
// or cut-off file a refusal rather than a run that goes another way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Version 2 adds the stage a run started in; a version 1 file started on the title.
inline constexpr uint16_t ReplayFileVersion = 2;
inline constexpr uint16_t OldestReplayFileVersion = 1;
inline constexpr const char* ReplayExtension = ".tsr";

// What the run started from: everything the title leaves behind that the run
// reads. Plain ints so the file lays them out one after another.
struct ReplayStart {
    int32_t mode = 0;            // the title's choice: arcade or story
    int32_t scene = 0;           // the scene the run started in
    int32_t language = 0;        // 0 Japanese, 1 English
    int32_t storyProgress = 0;
    int32_t difficultyDivisor = 2;
    std::array<int32_t, 10> buttonMapping{};
    std::array<uint32_t, 8> rankScores{};   // where a score lands in the table depends on them
    int32_t clockTick = 0;       // the millisecond clock as the run began
    int32_t frameCounter = 1;
    int32_t previousButtons = 0; // what was held when the run began
    int32_t fadeMode = 0;
    int32_t fadeStep = 1;
    int32_t fadeAccumulator = 0;
    int32_t fadeCount = 0;
    int32_t fadeLastCompleted = 0;
    int32_t titleCursor = 0;
    int32_t stageIndex = 0;      // the stage a run started straight into plays (version 2 on)
};

struct ReplayFrame {
    int32_t buttons = 0;    // the combined button mask
    bool escape = false;
    bool focusLost = false; // the window lost the focus this frame (play pauses)
    int32_t elapsedMs = 0;  // the frame's time, as the game counted it
};

struct Replay {
    std::string gameVersion;
    uint32_t contentChecksum = 0;
    uint64_t randomState = 0;      // where the random numbers stood as the run began
    uint64_t randomIncrement = 1;
    ReplayStart start;
    uint32_t endChecksum = 0;   // the game state when the run ended
    std::vector<ReplayFrame> frames;
};

// At most this many frames (four hours at 60 a second): a file claiming more is hostile.
inline constexpr uint32_t ReplayMaxFrames = 864000;

std::vector<uint8_t> EncodeReplay(const Replay& replay);

// Reads a whole file. False with `why` (a short phrase: "cut off", "damaged",
// "file version 7, this game reads 1", ...) when it cannot be played.
bool DecodeReplay(const std::vector<uint8_t>& bytes, Replay& replay, std::string& why);

// CRC-32 (the common polynomial), going on from `crc` over `size` bytes.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
