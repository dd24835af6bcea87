// The screen of both backends: creating it, clearing the back buffer and
// presenting it.
//
// Window: everything draws into a 640x480 target texture; presenting copies it
// into a second texture (the presented frame) and scales that into the window
// with integer scaling and black bars. Headless: a software renderer draws into
// a 640x480 surface and presenting copies it into the presented surface.
#include "platform/platform_state.h"

#include <cstring>

namespace {

SDL_Texture* CreateScreenTexture()
{
    SDL_Texture* texture = SDL_CreateTexture(Platform.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, ScreenWidth, ScreenHeight);
    // Copies between screens replace pixels; they never blend.
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer != nullptr) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* CreateScreenSurface()
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    return surface;
}

} // namespace

bool StartHeadlessScreen()
{
    Platform.screenSurface = CreateScreenSurface();
    Platform.presentedSurface = CreateScreenSurface();
    if (Platform.screenSurface == nullptr || Platform.presentedSurface == nullptr) return false;
    Platform.renderer = SDL_CreateSoftwareRenderer(Platform.screenSurface);
    Platform.softwareRenderer = true;
    return Platform.renderer != nullptr;
}

bool StartWindowScreen(const std::string& title)
{
    Platform.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       ScreenWidth, ScreenHeight, SDL_WINDOW_RESIZABLE);
    if (Platform.window == nullptr) return false;
    SDL_SetWindowMinimumSize(Platform.window, ScreenWidth, ScreenHeight);
    Platform.renderer = CreateWindowRenderer(Platform.window);
    if (Platform.renderer == nullptr) return false;
    Platform.softwareRenderer = IsSoftware(Platform.renderer);
    // Pixel art must stay crisp: whole-number scaling, the rest letterboxed.
    SDL_RenderSetLogicalSize(Platform.renderer, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(Platform.renderer, SDL_TRUE);
    Platform.backBuffer = CreateScreenTexture();
    Platform.presentedTexture = CreateScreenTexture();
    if (Platform.backBuffer == nullptr || Platform.presentedTexture == nullptr) return false;
    SDL_SetRenderTarget(Platform.renderer, Platform.presentedTexture);
    SDL_SetRenderDrawColor(Platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Platform.renderer);
    SDL_SetRenderTarget(Platform.renderer, Platform.backBuffer);
    SDL_RenderClear(Platform.renderer);
    return true;
}

void ShutdownScreen()
{
    if (Platform.backBuffer != nullptr) SDL_DestroyTexture(Platform.backBuffer);
    if (Platform.presentedTexture != nullptr) SDL_DestroyTexture(Platform.presentedTexture);
    if (Platform.renderer != nullptr) SDL_DestroyRenderer(Platform.renderer);
    if (Platform.window != nullptr) SDL_DestroyWindow(Platform.window);
    if (Platform.screenSurface != nullptr) SDL_FreeSurface(Platform.screenSurface);
    if (Platform.presentedSurface != nullptr) SDL_FreeSurface(Platform.presentedSurface);
    Platform.backBuffer = Platform.presentedTexture = nullptr;
    Platform.renderer = nullptr;
    Platform.window = nullptr;
    Platform.screenSurface = Platform.presentedSurface = nullptr;
}

// Puts the presented frame into the window again (after presenting, and when
// the window was uncovered or resized while the game shows no new frames).
void ShowPresentedAgain()
{
    if (Platform.window == nullptr) return;
    SDL_SetRenderTarget(Platform.renderer, nullptr);
    SDL_SetRenderDrawColor(Platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Platform.renderer);
    SDL_RenderCopy(Platform.renderer, Platform.presentedTexture, nullptr, nullptr);
    SDL_RenderPresent(Platform.renderer);
    SDL_SetRenderTarget(Platform.renderer, Platform.backBuffer);
}

void ClearScreen()
{
    if (!Platform.started || !Platform.drawing) return;
    if (Platform.recordingDraws) RecordFrameStart();
    SDL_SetRenderDrawColor(Platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Platform.renderer);
}

void PresentScreen()
{
    if (!Platform.started || !Platform.drawing) return;
    if (Platform.recordingDraws) RecordFrameEnd();
    if (Platform.window == nullptr) {
        SDL_RenderFlush(Platform.renderer);
        std::memcpy(Platform.presentedSurface->pixels, Platform.screenSurface->pixels,
                    static_cast<size_t>(Platform.screenSurface->pitch) * ScreenHeight);
        return;
    }
    SDL_SetRenderTarget(Platform.renderer, Platform.presentedTexture);
    SDL_RenderCopy(Platform.renderer, Platform.backBuffer, nullptr, nullptr);
    ShowPresentedAgain();
}
