/*
 * Builds a whole BMP file in memory, headers first and pixel rows after, then writes it out in one
 * call. The two Put helpers append integers low byte first to the same vector, so the order of the
 * calls is the file's layout.
 */
#include "support/bmp_writer.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

bool WriteBmp(const std::string& path, int width, int height, const std::function<Rgb(int x, int y)>& pixel)
{
    // Rows are padded to a multiple of four bytes, as the format requires: width 10 needs 30
    // bytes, and (30 + 3) & ~3 gives 32.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + imageBytes);
    Put32(out, 0);
    // Pixels start after the 14-byte file header and the 40-byte info header.
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {  // bottom-up rows
        uint32_t written = 0;
        for (int x = 0; x < width; ++x, written += 3) {
            const Rgb c = pixel(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (; written < rowBytes; ++written) out.push_back(0);
    }
    std::error_code error;
    // The error is dropped here because a missing directory makes the stream below fail to open,
    // which the return value reports.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
