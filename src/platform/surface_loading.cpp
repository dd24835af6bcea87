// Decoding a picture file read through resfile into a 32-bit ARGB surface.
#include "platform/platform_state.h"

#include "resfile/resource_file.h"

#include <SDL_image.h>

bool ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    return ReadResourceFile(path, bytes) && !bytes.empty() && bytes.size() <= 0x7fffffffu;
}

SDL_Surface* DecodeArgbSurface(const std::vector<uint8_t>& bytes, bool& hasAlpha)
{
    hasAlpha = false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return nullptr;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (decoded == nullptr) return nullptr;
    // A palette picture with a transparent entry arrives with a colour key;
    // the conversion below turns that key into alpha, so it counts as alpha.
    hasAlpha = decoded->format->Amask != 0 || SDL_HasColorKey(decoded) == SDL_TRUE;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    return argb;
}

SDL_Surface* LoadArgbSurface(const std::string& path, bool& hasAlpha)
{
    hasAlpha = false;
    std::vector<uint8_t> bytes;
    if (!ReadPictureFile(path, bytes)) return nullptr;
    return DecodeArgbSurface(bytes, hasAlpha);
}
