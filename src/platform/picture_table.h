// The picture handle table shared by loading (pictures.cpp), the lazily made
// textures (picture_textures.cpp), the headless screen's own blits
// (picture_blits.cpp) and drawing (drawing.cpp).
//
// A handle names a rectangle of a source picture; cells and derived pictures
// are more handles on the same source, which lives until its last handle goes.
#pragma once

#include "platform/platform_state.h"

#include <array>

// How a source is turned into a texture for one kind of drawing.
enum class PictureLook : int { Normal = 0, Inverted = 1, Multiply = 2 };

// What drawing a source cut out leaves see-through: nothing, whole pixels
// only, or pixels partly. Worked out from the pixels on the first cut-out draw.
enum class PictureCoverage : int { Unknown = 0, Opaque, OnOff, Partial };

constexpr size_t PictureKindCount = 12;

struct PictureSource {
    // ARGB8888, kept to build the looks on demand. Pictures whose size the file's
    // header gives are decoded when first drawn (see SourcePixels): start-up then
    // decodes only what the title shows.
    SDL_Surface* pixels = nullptr;
    std::vector<uint8_t> encoded;    // the file, until decoded
    std::string path;                // as the game named it, to read it again
    int width = 0, height = 0;
    bool hasAlpha = false;           // the file carried its own transparency (known once decoded)
    int handles = 0;                 // live handles showing this source; 0: a free slot
    PictureCoverage coverage = PictureCoverage::Unknown;
    // One texture per look, opaque or cut out, plain or mirrored (see
    // TextureSlot); made on first use.
    std::array<SDL_Texture*, PictureKindCount> textures{};
    // The multiply look bakes its parameter in; this is the one each of its
    // four textures was made for.
    std::array<int, 4> multiplyParameter{};
};

struct PictureEntry {
    int source = -1;   // -1 once released
    SDL_Rect rect{};   // the part of the source this handle shows
    // The kinds of the handle's own rectangle as surfaces for the headless
    // screen's own blits: opaque ones copy, cut-out ones skip a key colour
    // run by run. Each cell has its own, so a blit starts at its first run
    // instead of stepping over the runs of every cell above and beside it.
    std::array<SDL_Surface*, PictureKindCount> blits{};
};

extern std::vector<PictureSource> PictureSources;
extern std::vector<PictureEntry> PictureEntries;

// The entry behind a handle, or null for -1, unknown or released handles.
const PictureEntry* FindPicture(int handle);

// One way of turning a source's pixels into something to draw.
struct PictureKind {
    PictureLook look;
    bool cutout;
    bool mirrored;
};

size_t PictureKindSlot(PictureKind kind);

// The pixels of `rect` of the source in `kind`'s look, row after row, alpha 0
// where cut out; mirrored within the rectangle.
void ConvertPictureLook(const PictureSource& source, const SDL_Rect& rect, PictureKind kind, int parameter,
                        std::vector<uint32_t>& converted);

PictureCoverage SourceCoverage(PictureSource& source);

// The source's pixels, decoded now if they were not yet; null when the file
// does not decode (to the size its header gave), and the picture draws nothing.
const SDL_Surface* SourcePixels(PictureSource& source);

// What to hand SDL for drawing one picture: the texture, the handle's rectangle
// in it and the flips still to do while copying.
struct PreparedPicture {
    SDL_Texture* texture = nullptr;   // null: nothing to draw
    SDL_Rect source{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Chooses and prepares the texture for drawing `handle` with the current blend
// mode and the asked flip. The software renderer would build a flipped copy on
// every mirrored draw, so there a mirrored texture is made once and used instead.
// A plain copy (unscaled, unturned) of a picture with nothing see-through in it
// is copied without blending; everything else blends as SDL turns and scales
// it only that way.
PreparedPicture PreparePicture(int handle, bool transparent, SDL_RendererFlip flip, bool plainCopy);

// Draws `region` of the handle's rectangle unscaled with its top left at
// (x, y) straight onto the headless screen when the picture can go there
// without blending: copied whole, or skipping its see-through pixels. False
// when that does not apply (a window, a fade, the multiply look, pixels partly
// see-through); the caller then draws through a texture.
bool BlitPictureStraight(int handle, bool transparent, bool mirrored, const SDL_Rect& region, int x, int y);
// The surface BlitPictureStraight copies for the handle (made on first use):
// the handle's rectangle, mirrored when asked, keyed where see-through; null
// when the picture cannot go straight onto the screen now.
SDL_Surface* StraightBlitSurface(int handle, bool transparent, bool mirrored);

// Blocks of tiles kept prepared (picture_blocks.cpp) were made from the
// handles' blit surfaces; they go when any source's pixels go.
void ForgetPictureBlocks();
void CountPictureBlocks(PlatformResourceCounts& counts);

// Frees what was made from a source's pixels: its textures, and the blit
// surfaces of every handle showing it.
void DestroySourceTextures(int sourceIndex);
void DestroyEntryBlits(PictureEntry& entry);
