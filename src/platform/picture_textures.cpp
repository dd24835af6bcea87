// The textures behind a picture, made on first use from its kept pixels: plain,
// colour-inverted and multiplicative, each opaque or with transparent parts cut
// out, and (software renderer only) mirrored. Most pictures only ever need one
// or two of them.
#include "platform/picture_table.h"

namespace {

// Alpha of one pixel as drawn: the picture's own alpha when it has one, else
// pure black is the transparent colour.
uint32_t CutoutAlpha(uint32_t pixel, bool hasAlpha)
{
    if (hasAlpha) return pixel >> 24;
    return (pixel & 0xFFFFFFu) == 0 ? 0u : 255u;
}

// Multiplying by white changes nothing, so transparent parts turn white, and a
// parameter below 255 weakens the whole picture towards white.
uint32_t MultiplyChannel(uint32_t channel, uint32_t alpha, uint32_t parameter)
{
    const uint32_t covered = 255u - (255u - channel) * alpha / 255u;
    return 255u - (255u - covered) * parameter / 255u;
}

// A pixel nothing of shows is black in the plain look: blending never reads
// its colour, and SDL's multiply blend then leaves the screen alone there (see
// MultipliesByBlending).
uint32_t LookPixel(uint32_t pixel, PictureLook look, uint32_t alpha, uint32_t parameter)
{
    if (look == PictureLook::Normal) return alpha == 0 ? 0u : alpha << 24 | (pixel & 0xFFFFFFu);
    if (look == PictureLook::Inverted) return alpha << 24 | (~pixel & 0xFFFFFFu);
    const uint32_t red = MultiplyChannel(pixel >> 16 & 0xFFu, alpha, parameter);
    const uint32_t green = MultiplyChannel(pixel >> 8 & 0xFFu, alpha, parameter);
    const uint32_t blue = MultiplyChannel(pixel & 0xFFu, alpha, parameter);
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

const uint32_t* SourceRow(const SDL_Surface* pixels, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                             static_cast<size_t>(y) * static_cast<size_t>(pixels->pitch));
}

SDL_Texture* MakeLookTexture(const PictureSource& source, PictureKind kind, int parameter)
{
    const SDL_Surface* pixels = source.pixels;
    std::vector<uint32_t> converted;
    ConvertPictureLook(source, SDL_Rect{0, 0, pixels->w, pixels->h}, kind, parameter, converted);
    SDL_Texture* texture = SDL_CreateTexture(Platform.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, converted.data(), pixels->w * 4);
    return texture;
}

// A weakened multiply (a parameter below 255) moves the picture towards
// white: 255 - (255 - c) * p / 255. SDL's colour modulation can only scale it
// towards black (c * m / 255), and its multiply blend weighted by a lowered
// alpha rounds the other way, so no modulation of one texture gives those
// pixels: the look is made again whenever the parameter changes. The game
// only ever multiplies at full strength, which needs no look of its own (see
// MultipliesByBlending).
SDL_Texture* LookTexture(PictureSource& source, PictureKind kind, int parameter)
{
    const size_t slot = PictureKindSlot(kind);
    SDL_Texture*& texture = source.textures[slot];
    const bool multiply = kind.look == PictureLook::Multiply;
    int& madeFor = source.multiplyParameter[slot % 4];
    if (texture != nullptr && multiply && madeFor != parameter) {
        if (Platform.recordingDraws) RecordSomethingGone();
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) {
        texture = MakeLookTexture(source, kind, parameter);
        if (multiply) madeFor = parameter;
    }
    return texture;
}

PictureLook LookForBlend(int mode)
{
    if (mode == BlendInvertedAlpha) return PictureLook::Inverted;
    if (mode == BlendMultiply) return PictureLook::Multiply;
    return PictureLook::Normal;
}

// Multiplying at full strength is the plain picture under SDL's multiply
// blend (destination x source + destination x (1 - source alpha)) when every
// pixel is solid or wholly see-through: a solid pixel multiplies, and a
// see-through one, black in the plain look, leaves the screen as it was,
// exactly as the white of the multiply look does. So the plain texture serves,
// and a picture that flashes has no second texture made for the flash.
// Partly see-through pixels would round differently and keep the multiply
// look, as does drawing that blends every picture (the measure of the rest).
bool MultipliesByBlending(PictureSource& source, bool transparent)
{
    return Platform.blendMode == BlendMultiply && Platform.blendParameter == 255 &&
           !Platform.config.blendEveryPicture && (!transparent || SourceCoverage(source) != PictureCoverage::Partial);
}

// Blending a pixel of full alpha at full strength puts the pixel down as it
// is, so a plain copy of a picture with nothing see-through needs no blending.
SDL_BlendMode CopyBlendMode(PictureSource& source, PictureKind kind, bool plainCopy)
{
    if (kind.look == PictureLook::Multiply) return SDL_BLENDMODE_MOD;
    const bool fades = (Platform.blendMode == BlendAlpha || Platform.blendMode == BlendInvertedAlpha) &&
                       Platform.blendParameter < 255;
    const bool seeThrough = kind.cutout && SourceCoverage(source) != PictureCoverage::Opaque;
    const bool cheapest = plainCopy && !Platform.config.blendEveryPicture;
    return cheapest && !fades && !seeThrough ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

} // namespace

size_t PictureKindSlot(PictureKind kind)
{
    return (static_cast<size_t>(kind.look) * 2 + (kind.cutout ? 1 : 0)) * 2 + (kind.mirrored ? 1 : 0);
}

void ConvertPictureLook(const PictureSource& source, const SDL_Rect& rect, PictureKind kind, int parameter,
                        std::vector<uint32_t>& converted)
{
    converted.resize(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* row = SourceRow(source.pixels, rect.y + y) + rect.x;
        uint32_t* out = converted.data() + static_cast<size_t>(y) * static_cast<size_t>(rect.w);
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t pixel = row[kind.mirrored ? rect.w - 1 - x : x];
            const uint32_t alpha = kind.cutout ? CutoutAlpha(pixel, source.hasAlpha) : 255u;
            out[x] = LookPixel(pixel, kind.look, alpha, static_cast<uint32_t>(parameter));
        }
    }
}

const SDL_Surface* SourcePixels(PictureSource& source)
{
    if (source.pixels != nullptr || source.encoded.empty()) return source.pixels;
    source.pixels = DecodeArgbSurface(source.encoded, source.hasAlpha);
    ReleaseBytes(source.encoded);
    if (source.pixels != nullptr && (source.pixels->w != source.width || source.pixels->h != source.height)) {
        SDL_FreeSurface(source.pixels);
        source.pixels = nullptr;
    }
    return source.pixels;
}

PictureCoverage SourceCoverage(PictureSource& source)
{
    if (source.coverage != PictureCoverage::Unknown) return source.coverage;
    bool clear = false, partial = false;
    for (int y = 0; y < source.pixels->h && !partial; ++y) {
        const uint32_t* row = SourceRow(source.pixels, y);
        for (int x = 0; x < source.pixels->w; ++x) {
            const uint32_t alpha = CutoutAlpha(row[x], source.hasAlpha);
            clear = clear || alpha == 0;
            partial = partial || (alpha != 0 && alpha != 255);
        }
    }
    source.coverage = partial ? PictureCoverage::Partial : clear ? PictureCoverage::OnOff : PictureCoverage::Opaque;
    return source.coverage;
}

PreparedPicture PreparePicture(int handle, bool transparent, SDL_RendererFlip flip, bool plainCopy)
{
    PreparedPicture prepared;
    const PictureEntry* entry = Platform.started ? FindPicture(handle) : nullptr;
    if (entry == nullptr) return prepared;
    PictureSource& source = PictureSources[static_cast<size_t>(entry->source)];
    if (SourcePixels(source) == nullptr) return prepared;
    const int mode = Platform.blendMode;
    const bool premirror = (flip & SDL_FLIP_HORIZONTAL) != 0 && Platform.softwareRenderer;
    PictureKind kind{LookForBlend(mode), transparent, premirror};
    bool multiplied = false;
    if (MultipliesByBlending(source, transparent)) {
        // A renderer without the multiply blend keeps the multiply look.
        SDL_Texture* plain = LookTexture(source, PictureKind{PictureLook::Normal, transparent, premirror}, 255);
        multiplied = plain != nullptr && SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_MUL) == 0;
        if (multiplied) kind.look = PictureLook::Normal;
    }
    prepared.texture = LookTexture(source, kind, Platform.blendParameter);
    if (prepared.texture == nullptr) return prepared;
    const bool fades = mode == BlendAlpha || mode == BlendInvertedAlpha;
    if (!multiplied) SDL_SetTextureBlendMode(prepared.texture, CopyBlendMode(source, kind, plainCopy));
    SDL_SetTextureAlphaMod(prepared.texture, static_cast<Uint8>(fades ? Platform.blendParameter : 255));
    prepared.source = entry->rect;
    prepared.flip = flip;
    if (premirror) {
        prepared.source.x = source.pixels->w - entry->rect.x - entry->rect.w;
        prepared.flip = static_cast<SDL_RendererFlip>(flip & ~SDL_FLIP_HORIZONTAL);
    }
    return prepared;
}

void DestroyEntryBlits(PictureEntry& entry)
{
    for (SDL_Surface*& surface : entry.blits) {
        if (surface == nullptr) continue;
        if (Platform.recordingDraws) RecordSomethingGone();
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
}

void DestroySourceTextures(int sourceIndex)
{
    if (Platform.recordingDraws) RecordSomethingGone();
    ForgetPictureBlocks();
    for (SDL_Texture*& texture : PictureSources[static_cast<size_t>(sourceIndex)].textures) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    for (PictureEntry& entry : PictureEntries)
        if (entry.source == sourceIndex) DestroyEntryBlits(entry);
}
