// The picture handle table shared by loading (pictures.cpp), the lazily made
// textures (picture_textures.cpp) and drawing (drawing.cpp).
//
// A handle names a rectangle of a source picture; cells and derived pictures
// are more handles on the same source, which lives until its last handle goes.
#pragma once

#include "platform/platform_state.h"

#include <array>

// How a source is turned into a texture for one kind of drawing.
enum class PictureLook : int { Normal = 0, Inverted = 1, Multiply = 2 };

struct PictureSource {
    SDL_Surface* pixels = nullptr;   // ARGB8888, kept to build the looks on demand
    bool hasAlpha = false;           // the file carried its own transparency
    int handles = 0;                 // live handles showing this source
    // One texture per look, opaque or cut out, plain or mirrored (see
    // TextureSlot); made on first use.
    std::array<SDL_Texture*, 12> textures{};
    // The multiply look bakes its parameter in; this is the one each of its
    // four textures was made for.
    std::array<int, 4> multiplyParameter{};
};

struct PictureEntry {
    int source = -1;   // -1 once released
    SDL_Rect rect{};   // the part of the source this handle shows
};

extern std::vector<PictureSource> PictureSources;
extern std::vector<PictureEntry> PictureEntries;

// The entry behind a handle, or null for -1, unknown or released handles.
const PictureEntry* FindPicture(int handle);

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
PreparedPicture PreparePicture(int handle, bool transparent, SDL_RendererFlip flip);

void DestroySourceTextures(PictureSource& source);
