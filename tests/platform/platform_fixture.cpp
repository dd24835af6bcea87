/*
 * Builds small BMP and WAV files byte by byte and runs each test on a headless platform in a
 * temporary directory of its own. The writers collect the whole file in memory, little-endian, and
 * write it out in one go. Tests name their files by relative paths, so they depend on SetUp having
 * changed the working directory. FillRect goes through the same route as a test would: it writes a
 * picture, loads it, draws it and releases it.
 */
#include "platform/platform_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Lowest byte first: 0x0102 in two bytes becomes 02 01.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// File header and an info header of `headerSize` bytes; the caller appends any
// extra header fields and then the rows (bottom-up).
std::vector<uint8_t> BmpHeader(int width, int height, int bits, uint32_t headerSize, uint32_t compression,
                               uint32_t imageBytes)
{
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // The full file size: a 2 x 1 picture of 24 bits has 14 + 40 + 8 = 62 bytes.
    PutLe(out, 14 + headerSize + imageBytes, 4);
    PutLe(out, 0, 4);
    // Where the rows begin, counted from the start of the file.
    PutLe(out, 14 + headerSize, 4);
    PutLe(out, headerSize, 4);
    PutLe(out, static_cast<uint32_t>(width), 4);
    PutLe(out, static_cast<uint32_t>(height), 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<uint32_t>(bits), 2);
    PutLe(out, compression, 4);
    PutLe(out, imageBytes, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // Just 54 bytes are written whatever headerSize says, so a caller giving 108 still owes 68.
    return out;
}

} // namespace

// Needs at least width * height pixels.
void WriteBmp24(const std::string& path, int width, int height, const std::vector<Rgb>& pixels)
{
    // BMP rows are padded to a multiple of four bytes: width 2 has 6 bytes and takes 8, width 4
    // has 12 and needs no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out = BmpHeader(width, height, 24, 40, 0, static_cast<uint32_t>(rowBytes * height));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<size_t>(y * width + x)];
            out.push_back(static_cast<uint8_t>(p.blue));
            out.push_back(static_cast<uint8_t>(p.green));
            out.push_back(static_cast<uint8_t>(p.red));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    WriteBytes(path, out);
}

void WriteBmp32(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels)
{
    // A version 4 header with bit fields, so the fourth byte is read as alpha.
    std::vector<uint8_t> out = BmpHeader(width, height, 32, 108, 3, static_cast<uint32_t>(width * height * 4));
    // The masks for red, green, blue and alpha, matching 0xAARRGGBB. With the colour space and the
    // twelve zeros they make 16 + 4 + 48 = 68 bytes, which completes the header of 108.
    PutLe(out, 0x00FF0000u, 4);
    PutLe(out, 0x0000FF00u, 4);
    PutLe(out, 0x000000FFu, 4);
    PutLe(out, 0xFF000000u, 4);
    PutLe(out, 0x73524742u, 4);   // 'sRGB'
    for (int i = 0; i < 12; ++i) PutLe(out, 0, 4);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) PutLe(out, pixels[static_cast<size_t>(y * width + x)], 4);
    WriteBytes(path, out);
}

void WriteWav(const std::string& path, int ms)
{
    const uint32_t rate = 22050;
    // Rounded down: 50 ms give 1102 samples.
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000;
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // RIFF leaves its first 8 bytes out of this size, so the 44 header bytes count as 36.
    PutLe(out, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, samples * 2, 4);
    // The sign changes every 50 samples, so one wave takes 100, about 220 Hz. The cast gives -2000
    // its 16-bit two's complement form.
    for (uint32_t i = 0; i < samples; ++i) PutLe(out, (i / 50) % 2 == 0 ? 2000u : static_cast<uint16_t>(-2000), 2);
    WriteBytes(path, out);
}

void HeadlessPlatform::SetUp()
{
    previousDirectory = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaroon-platform-XXXXXX").string();
    // mkdtemp puts the name it chose into pattern itself, which is why directory is set
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory = pattern;
    std::filesystem::current_path(directory);
    config.backend = PlatformBackend::Headless;
    config.randomSeed = 1;
    ASSERT_TRUE(PlatformStart(config));
}

void HeadlessPlatform::TearDown()
{
    PlatformShutdown();
    // Leave the directory before removing it; some systems refuse to delete the current one.
    std::filesystem::current_path(previousDirectory);
    std::filesystem::remove_all(directory);
}

void HeadlessPlatform::FillRect(int x1, int y1, int x2, int y2, Rgb colour)
{
    WriteBmp24("fill.bmp", 4, 4, std::vector<Rgb>(16, colour));
    const int picture = LoadPicture("fill.bmp");
    ASSERT_NE(picture, -1);
    const int mode = BlendNone;
    // The blend mode stays at BlendNone afterwards, so callers set their own after filling.
    SetBlend(mode, 0);
    DrawPictureStretched(x1, y1, x2, y2, picture, false);
    ReleasePicture(picture);
}

Rgb HeadlessPlatform::PixelAt(int x, int y)
{
    // Reading presents the back buffer first, so a test about the frame already presented has to
    // call PresentedPixel directly.
    PresentScreen();
    Rgb pixel{-1, -1, -1};
    EXPECT_TRUE(PresentedPixel(x, y, pixel.red, pixel.green, pixel.blue));
    return pixel;
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance)
{
    const bool near = std::abs(actual.red - expected.red) <= tolerance &&
                      std::abs(actual.green - expected.green) <= tolerance &&
                      std::abs(actual.blue - expected.blue) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.red << ", " << actual.green << ", " << actual.blue
                                         << "), expected (" << expected.red << ", " << expected.green << ", "
                                         << expected.blue << ")";
}
