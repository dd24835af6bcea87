// The headless screen's own blits: pictures that need no blending go straight
// onto the screen surface instead of through the renderer. An opaque picture
// is copied row by row; one whose see-through parts are whole pixels keeps them
// as a key colour, which SDL stores run by run and skips without looking at a
// pixel twice. Blending them would give the same pixels at many times the cost.
#include "platform/picture_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The see-through pixels of a cut-out picture take a colour none of its solid
// pixels has. Black serves most pictures (they are cut out by black); the
// others try these in turn.
constexpr uint32_t KeyCandidates[] = {0x000000u, 0xFF00FFu, 0x00FF01u, 0x010203u, 0xFE01FDu,
                                      0x123456u, 0xABCDEFu, 0x7F007Fu, 0x00FEFEu, 0xFFFFFFu};

bool KeyUnused(const std::vector<uint32_t>& pixels, uint32_t key)
{
    for (uint32_t pixel : pixels)
        if (pixel >> 24 != 0 && (pixel & 0xFFFFFFu) == key) return false;
    return true;
}

SDL_Surface* MakeBlitSurface(const PictureSource& source, const SDL_Rect& rect, PictureKind kind, bool keyed)
{
    std::vector<uint32_t> converted;
    ConvertPictureLook(source, rect, kind, 255, converted);
    uint32_t key = 0;
    if (keyed) {
        const auto* found = std::find_if(std::begin(KeyCandidates), std::end(KeyCandidates),
                                         [&](uint32_t candidate) { return KeyUnused(converted, candidate); });
        if (found == std::end(KeyCandidates)) return nullptr;
        key = *found;
        for (uint32_t& pixel : converted)
            if (pixel >> 24 == 0) pixel = key;
    }
    const int width = rect.w, height = rect.h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    converted.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                    static_cast<size_t>(width) * 4);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (keyed) {
        SDL_SetColorKey(surface, SDL_TRUE, key);
        SDL_SetSurfaceRLE(surface, 1);
    }
    return surface;
}

// The plain, uncut, unmirrored look of a whole picture without transparency
// of its own is its decoded pixels as they are (opaque already), so the
// surface is the decoded picture itself rather than a second copy of it: the
// largest pictures (backgrounds, title and story pictures) are drawn so.
bool SameAsDecoded(const PictureSource& source, const SDL_Rect& rect, PictureKind kind)
{
    return kind.look == PictureLook::Normal && !kind.cutout && !kind.mirrored && !source.hasAlpha &&
           rect.x == 0 && rect.y == 0 && rect.w == source.pixels->w && rect.h == source.pixels->h;
}

// Freed by whichever of the picture and its blit surface goes last.
SDL_Surface* ShareDecoded(PictureSource& source)
{
    ++source.pixels->refcount;
    SDL_SetSurfaceBlendMode(source.pixels, SDL_BLENDMODE_NONE);
    return source.pixels;
}

// Plain and inverted pictures at full strength go down as they are; fades
// and multiplying must blend with what is already there.
bool UnblendedLook(PictureLook& look)
{
    const int mode = Platform.blendMode;
    const bool full = (mode != BlendAlpha && mode != BlendInvertedAlpha) || Platform.blendParameter >= 255;
    look = mode == BlendInvertedAlpha ? PictureLook::Inverted : PictureLook::Normal;
    return full && mode != BlendMultiply;
}

} // namespace

SDL_Surface* StraightBlitSurface(int handle, bool transparent, bool mirrored)
{
    if (Platform.screenSurface == nullptr || Platform.config.blendEveryPicture) return nullptr;
    PictureLook look = PictureLook::Normal;
    if (!UnblendedLook(look)) return nullptr;
    if (FindPicture(handle) == nullptr) return nullptr;
    PictureEntry& entry = PictureEntries[static_cast<size_t>(handle)];
    PictureSource& source = PictureSources[static_cast<size_t>(entry.source)];
    if (SourcePixels(source) == nullptr) return nullptr;
    const PictureCoverage coverage = transparent ? SourceCoverage(source) : PictureCoverage::Opaque;
    if (coverage == PictureCoverage::Partial) return nullptr;
    const bool keyed = coverage == PictureCoverage::OnOff;
    const PictureKind kind{look, keyed, mirrored};
    SDL_Surface*& surface = entry.blits[PictureKindSlot(kind)];
    if (surface == nullptr)
        surface = SameAsDecoded(source, entry.rect, kind) ? ShareDecoded(source) : MakeBlitSurface(source, entry.rect, kind, keyed);
    return surface;
}

bool BlitPictureStraight(int handle, bool transparent, bool mirrored, const SDL_Rect& region, int x, int y)
{
    SDL_Surface* surface = StraightBlitSurface(handle, transparent, mirrored);
    if (surface == nullptr) return false;
    // The surface holds the handle's rectangle alone, mirrored already when asked.
    SDL_Rect from = region;
    SDL_Rect to{x, y, region.w, region.h};
    // Whatever the renderer still holds must reach the screen first.
    SDL_RenderFlush(Platform.renderer);
    if (Platform.recordingDraws) RecordBlit(surface, from, to);
    SDL_BlitSurface(surface, &from, Platform.screenSurface, &to);
    return true;
}
