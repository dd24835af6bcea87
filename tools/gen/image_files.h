// Encoders for the picture files the game loads: 24-bit BMP (transparent pixels
// become pure black, the game's transparent colour) and 8-bit RGBA PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gen/canvas.h"

namespace gen {

using Bytes = std::vector<std::uint8_t>;

Bytes EncodeBmp(const Canvas& canvas);
Bytes EncodePng(const Canvas& canvas);
// Chooses the encoder by the file name's extension: ".png" gives PNG, anything
// else BMP. (".jpg" backgrounds are written as PNG data: the game's picture
// loader recognises the format from the bytes, not from the name.)
Bytes EncodePicture(const Canvas& canvas, const std::string& fileName);

}  // namespace gen
