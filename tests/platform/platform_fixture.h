// Test helpers for the platform layer: a headless platform started in a fresh
// temporary directory, and writers for tiny picture and sound files.
#pragma once

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgb {
    int red, green, blue;
};

// Writes a 24-bit BMP (no alpha channel). Pixels left to right, top to bottom.
void WriteBmp24(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);
// Writes a 32-bit BMP with an alpha channel; pixels are 0xAARRGGBB.
void WriteBmp32(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
// Writes a mono 16-bit PCM WAV of `ms` milliseconds of a quiet square wave.
void WriteWav(const std::string& path, int ms);

// Starts the headless backend inside an empty temporary directory (the working
// directory during the test) and shuts everything down afterwards.
class HeadlessPlatform : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A 4x4 picture of one colour, stretched to fill (x1, y1)-(x2, y2).
    void FillRect(int x1, int y1, int x2, int y2, Rgb colour);
    // The presented pixel at (x, y) after presenting the back buffer.
    Rgb PixelAt(int x, int y);

    std::filesystem::path directory;
    std::filesystem::path previousDirectory;
    PlatformConfig config;
};

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 2);
