/*
 * Builds a complete WAV in memory, a 44-byte header followed by the samples, and writes it to disk
 * in one go.
 */
#include "support/wav_writer.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr uint32_t SampleRate = 22050;

// Appends the low `bytes` bytes of value, lowest first, as WAV requires: 22050 (0x5622) in 4 bytes
// becomes 22 56 00 00.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool WriteToneWav(const std::string& path, int milliseconds)
{
    // The product is 32-bit, so it holds up to about 194 seconds. 500 ms gives 11025 samples and
    // 22050 data bytes.
    const uint32_t samples = SampleRate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data chunk's header make 36.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);               // PCM
    Put(out, 1, 2);               // mono
    Put(out, SampleRate, 4);
    Put(out, SampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);               // bytes per frame
    Put(out, 16, 2);              // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * 3.14159265358979 * 440.0 * i / SampleRate);
        // Goes through int16_t so that negative samples keep their two's complement bits.
        Put(out, static_cast<uint16_t>(static_cast<int16_t>(wave * 2000.0)), 2);
    }

    std::error_code error;
    // The error is ignored on purpose: the stream's state below decides the result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
