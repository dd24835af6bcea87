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
    // One texture per look, opaque [0] and cut out [1]; made on first use.
    std::array<std::array<SDL_Texture*, 2>, 3> textures{};
    // The multiply look bakes its parameter in; this is the one it was made for.
    std::array<int, 2> multiplyParameter{};
};

struct PictureEntry {
    int source = -1;   // -1 once released
    SDL_Rect rect{};   // the part of the source this handle shows
};

extern std::vector<PictureSource> PictureSources;
extern std::vector<PictureEntry> PictureEntries;

// The entry behind a handle, or null for -1, unknown or released handles.
const PictureEntry* FindPicture(int handle);

// Chooses and prepares the texture for drawing `handle` with the current blend
// mode; sourceRect receives the handle's rectangle in it. Null when nothing is
// to be drawn.
SDL_Texture* PrepareTexture(int handle, bool transparent, SDL_Rect& sourceRect);

void DestroySourceTextures(PictureSource& source);
