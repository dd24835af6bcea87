// Fuzzes the replay reader. A file either reads or says why not; one that
// reads writes back to a file that reads the same. The CRC would turn away
// nearly every mutation at the door, so each input is also tried with its CRC
// made right, to reach the header and the frame runs behind it.
#include "core/replay_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(const std::vector<uint8_t>& bytes)
{
    Replay replay;
    std::string why;
    if (!DecodeReplay(bytes, replay, why)) {
        if (why.empty()) std::abort();
        return;
    }
    if (replay.frames.size() > ReplayMaxFrames) std::abort();
    const std::vector<uint8_t> again = EncodeReplay(replay);
    Replay reread;
    if (!DecodeReplay(again, reread, why) || EncodeReplay(reread) != again) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    Check(bytes);
    if (bytes.size() >= 4) {
        const size_t body = bytes.size() - 4;
        const uint32_t crc = Crc32(bytes.data(), body);
        for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<uint8_t>(crc >> (8 * i));
        Check(bytes);
    }
    return 0;
}
