// Writes small 24-bit BMP pictures for test fixtures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// Writes a width x height picture whose pixel (x, y) is pixel(x, y). Creates
// missing directories. False on failure.
bool WriteBmp(const std::string& path, int width, int height, const std::function<Rgb(int x, int y)>& pixel);
