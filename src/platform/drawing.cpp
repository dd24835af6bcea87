// Drawing pictures and triangles onto the back buffer, the blend mode and
// colours.
#include "platform/picture_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Works out where pictures land on the back buffer and with what size, flip and angle, and turns
// colours into SDL blend settings for triangles. Whole, mirrored, stretched and turned pictures
// all meet in CopyPicture, which tries BlitPictureStraight first and falls back to a texture from
// PreparePicture; a region takes the same two steps itself. The mode and parameter stored by
// SetBlend stay in Platform until the next call, and each triangle reads them as it is drawn.
// Nothing is drawn while Platform.drawing is false.
constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// An unknown handle measures 0, which makes DrawPictureTurned stop early and leaves
// DrawPictureRegion with an empty intersection.
int PictureWidth(int handle)
{
    const PictureEntry* entry = FindPicture(handle);
    return entry == nullptr ? 0 : entry->rect.w;
}

int PictureHeight(int handle)
{
    const PictureEntry* entry = FindPicture(handle);
    return entry == nullptr ? 0 : entry->rect.h;
}

void CopyPicture(int handle, bool transparent, const SDL_Rect& destination, double degrees,
                 SDL_RendererFlip flip)
{
    if (!Platform.drawing) return;
    // A horizontal mirror still counts as plain, since the straight blit takes it as a flag; a
    // turn, a vertical flip or any change of size does not.
    const bool plainCopy = degrees == 0.0 && (flip & SDL_FLIP_VERTICAL) == 0 &&
                           destination.w == PictureWidth(handle) && destination.h == PictureHeight(handle);
    const bool mirrored = (flip & SDL_FLIP_HORIZONTAL) != 0;
    if (plainCopy && BlitPictureStraight(handle, transparent, mirrored,
                                         SDL_Rect{0, 0, destination.w, destination.h}, destination.x,
                                         destination.y))
        return;
    // The source rectangle and flip handed back here are the ones to draw with, not the flip asked
    // for.
    const PreparedPicture picture = PreparePicture(handle, transparent, flip, plainCopy);
    if (picture.texture == nullptr) return;
    if (Platform.recordingDraws) RecordCopy(picture.texture, &picture.source, destination, degrees, picture.flip);
    // In the other branch the null centre makes SDL turn about the middle of the destination,
    // which DrawPictureTurned counts on.
    if (degrees == 0.0 && picture.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(Platform.renderer, picture.texture, &picture.source, &destination);
    else
        SDL_RenderCopyEx(Platform.renderer, picture.texture, &picture.source, &destination, degrees, nullptr,
                         picture.flip);
}

// Quarter turns given in radians come out a hair off 90 degrees; SDL only
// moves pixels exactly when the angle is an exact multiple of 90.
double SnappedDegrees(double radians)
{
    const double degrees = radians * DegreesPerRadian;
    // 1.57079632 radians is about 4e-7 degrees short of 90 and snaps; 1.57 gives about 89.95 and
    // stays. Angles next to 0 become exactly 0, which CopyPicture tests for.
    const double quarter = std::round(degrees / 90.0) * 90.0;
    return std::fabs(degrees - quarter) < 1e-6 ? quarter : degrees;
}

Uint8 Channel(unsigned colour, int shift)
{
    return static_cast<Uint8>(colour >> shift & 0xFFu);
}

} // namespace

void DrawPicture(int x, int y, int handle, bool transparent)
{
    CopyPicture(handle, transparent, SDL_Rect{x, y, PictureWidth(handle), PictureHeight(handle)}, 0.0,
                SDL_FLIP_NONE);
}

void DrawPictureMirrored(int x, int y, int handle, bool transparent)
{
    CopyPicture(handle, transparent, SDL_Rect{x, y, PictureWidth(handle), PictureHeight(handle)}, 0.0,
                SDL_FLIP_HORIZONTAL);
}

// Corners given the wrong way round stretch the picture mirrored, as a
// negative width would.
void DrawPictureStretched(int x1, int y1, int x2, int y2, int handle, bool transparent)
{
    if (x1 == x2 || y1 == y2) return;
    int flip = SDL_FLIP_NONE;
    if (x2 < x1) flip |= SDL_FLIP_HORIZONTAL;
    if (y2 < y1) flip |= SDL_FLIP_VERTICAL;
    // The far corner is exclusive: x from 10 to 42 covers 32 columns, and 42 to 10 gives the same
    // rectangle with the flip set.
    const SDL_Rect destination{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    CopyPicture(handle, transparent, destination, 0.0, static_cast<SDL_RendererFlip>(flip));
}

void DrawPictureRegion(int destX, int destY, int srcX, int srcY, int width, int height, int handle,
                       bool transparent)
{
    if (!Platform.started || !Platform.drawing) return;
    // Only the part of the asked region that lies inside the picture is drawn,
    // at the place it would have had.
    const SDL_Rect whole{0, 0, PictureWidth(handle), PictureHeight(handle)};
    const SDL_Rect asked{srcX, srcY, width, height};
    SDL_Rect inside;
    if (SDL_IntersectRect(&whole, &asked, &inside) == SDL_FALSE) return;
    // Shifts the target by whatever was cut off the left or top: with srcX -8, width 16 and destX
    // 100, inside.x is 0 and 8 columns land at 108.
    const int toX = destX + inside.x - srcX, toY = destY + inside.y - srcY;
    if (BlitPictureStraight(handle, transparent, false, inside, toX, toY)) return;
    const PreparedPicture picture = PreparePicture(handle, transparent, SDL_FLIP_NONE, true);
    if (picture.texture == nullptr) return;
    // `inside` counts from the picture's own corner, so the prepared source's offset is added to
    // reach the same pixels in the texture.
    const SDL_Rect from{picture.source.x + inside.x, picture.source.y + inside.y, inside.w, inside.h};
    const SDL_Rect to{toX, toY, inside.w, inside.h};
    if (Platform.recordingDraws) RecordCopy(picture.texture, &from, to, 0.0, SDL_FLIP_NONE);
    SDL_RenderCopy(Platform.renderer, picture.texture, &from, &to);
}

void DrawPictureTurned(int centreX, int centreY, double scale, double angle, int handle, bool transparent,
                       bool mirrored)
{
    // Halves round away from zero, so 15 pixels at scale 1.5 become 23. A scale that rounds either
    // side to 0 or below draws nothing.
    const int width = static_cast<int>(std::lround(PictureWidth(handle) * scale));
    const int height = static_cast<int>(std::lround(PictureHeight(handle) * scale));
    if (width <= 0 || height <= 0) return;
    // SDL mirrors the picture first and then turns it clockwise about the
    // middle of the destination rectangle.
    const SDL_Rect destination{centreX - width / 2, centreY - height / 2, width, height};
    CopyPicture(handle, transparent, destination, SnappedDegrees(angle),
                mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawFilledTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned colour)
{
    if (!Platform.started || !Platform.drawing) return;
    const ModulatedBlend blend = BlendForColour(colour, Platform.blendMode, Platform.blendParameter);
    const SDL_Color tint{blend.red, blend.green, blend.blue, blend.alpha};
    const SDL_Vertex corners[3] = {
        {SDL_FPoint{static_cast<float>(x1), static_cast<float>(y1)}, tint, SDL_FPoint{0, 0}},
        {SDL_FPoint{static_cast<float>(x2), static_cast<float>(y2)}, tint, SDL_FPoint{0, 0}},
        {SDL_FPoint{static_cast<float>(x3), static_cast<float>(y3)}, tint, SDL_FPoint{0, 0}},
    };
    if (Platform.recordingDraws) RecordTriangle(corners, blend.mode);
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so this has
    // to come first; the colour travels in the corners.
    SDL_SetRenderDrawBlendMode(Platform.renderer, blend.mode);
    SDL_RenderGeometry(Platform.renderer, nullptr, corners, 3, nullptr, 0);
}

void SetBlend(int mode, int parameter)
{
    Platform.blendMode = mode;
    // Clamped so that the cast to Uint8 in BlendForColour loses nothing.
    Platform.blendParameter = parameter < 0 ? 0 : parameter > 255 ? 255 : parameter;
}

unsigned MakeColour(int red, int green, int blue)
{
    // Clamping before the shifts keeps one channel from spilling into the next: 300, -5, 16 gives
    // 0xFF0010.
    const auto clamp = [](int value) { return static_cast<unsigned>(value < 0 ? 0 : value > 255 ? 255 : value); };
    return clamp(red) << 16 | clamp(green) << 8 | clamp(blue);
}

ModulatedBlend BlendForColour(unsigned colour, int blendMode, int blendParameter)
{
    // A mode matching none of the cases below keeps these values: the plain colour, fully opaque.
    ModulatedBlend blend{SDL_BLENDMODE_BLEND, Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), 255};
    const auto parameter = static_cast<Uint8>(blendParameter);
    if (blendMode == BlendAlpha) blend.alpha = parameter;
    if (blendMode == BlendInvertedAlpha) {
        blend.red = static_cast<Uint8>(255 - blend.red);
        blend.green = static_cast<Uint8>(255 - blend.green);
        blend.blue = static_cast<Uint8>(255 - blend.blue);
        blend.alpha = parameter;
    }
    if (blendMode == BlendMultiply) {
        blend.mode = SDL_BLENDMODE_MOD;
        const auto weaken = [parameter](Uint8 channel) {
            // Moves the channel towards 255, which leaves the target unchanged when multiplied.
            // Parameter 0 gives 255, parameter 255 the channel itself, and channel 55 at 128 gives
            // 255 - 100 = 155.
            return static_cast<Uint8>(255 - (255 - channel) * parameter / 255);
        };
        blend.red = weaken(blend.red);
        blend.green = weaken(blend.green);
        blend.blue = weaken(blend.blue);
    }
    return blend;
}
