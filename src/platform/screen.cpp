// The screen of both backends: creating it, clearing the back buffer and
// presenting it.
//
// Window: everything draws into a 640x480 target texture; presenting copies it
// into a second texture (the presented frame) and scales that into the window
// at 4:3 with black bars (display.cpp chooses whole-number scales or filling).
// Headless: a software renderer draws into a 640x480 surface and presenting
// copies it into the presented surface. Either keeps one more still frame on
// request, to draw again under a menu.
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

void CopyScreenSurface(const SDL_Surface* from, SDL_Surface* to)
{
    std::memcpy(to->pixels, from->pixels, static_cast<size_t>(from->pitch) * ScreenHeight);
}

void CopyScreenTexture(SDL_Texture* from, SDL_Texture* to)
{
    SDL_SetRenderTarget(Platform.renderer, to);
    SDL_RenderCopy(Platform.renderer, from, nullptr, nullptr);
    SDL_SetRenderTarget(Platform.renderer, Platform.backBuffer);
}

void ClearScreenTexture(SDL_Texture* texture)
{
    SDL_SetRenderTarget(Platform.renderer, texture);
    SDL_SetRenderDrawColor(Platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Platform.renderer);
}

} // namespace

bool StartHeadlessScreen()
{
    Platform.screenSurface = CreateScreenSurface();
    Platform.presentedSurface = CreateScreenSurface();
    Platform.keptSurface = CreateScreenSurface();
    if (Platform.screenSurface == nullptr || Platform.presentedSurface == nullptr || Platform.keptSurface == nullptr)
        return false;
    Platform.renderer = SDL_CreateSoftwareRenderer(Platform.screenSurface);
    Platform.softwareRenderer = true;
    return Platform.renderer != nullptr;
}

bool StartWindowScreen(const std::string& title)
{
    // The window opens at the size and in the state chosen, with no flash of another.
    const DisplayChoice& choice = Platform.config.display;
    Platform.shownScale = ResolvedWindowScale(choice.windowScale);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (choice.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0});
    Platform.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       ScreenWidth * Platform.shownScale, ScreenHeight * Platform.shownScale, flags);
    if (Platform.window == nullptr) return false;
    SDL_SetWindowMinimumSize(Platform.window, ScreenWidth, ScreenHeight);
    Platform.renderer = CreateWindowRenderer(Platform.window);
    if (Platform.renderer == nullptr) return false;
    Platform.softwareRenderer = IsSoftware(Platform.renderer);
    SDL_RenderSetLogicalSize(Platform.renderer, ScreenWidth, ScreenHeight);
    ChooseScaling();
    StartMousePointer();
    UpdateMousePointer();
    Platform.backBuffer = CreateScreenTexture();
    Platform.presentedTexture = CreateScreenTexture();
    Platform.keptTexture = CreateScreenTexture();
    if (Platform.backBuffer == nullptr || Platform.presentedTexture == nullptr || Platform.keptTexture == nullptr)
        return false;
    ClearScreenTexture(Platform.presentedTexture);
    ClearScreenTexture(Platform.keptTexture);
    ClearScreenTexture(Platform.backBuffer);
    return true;
}

void ShutdownScreen()
{
    if (Platform.backBuffer != nullptr) SDL_DestroyTexture(Platform.backBuffer);
    if (Platform.presentedTexture != nullptr) SDL_DestroyTexture(Platform.presentedTexture);
    if (Platform.keptTexture != nullptr) SDL_DestroyTexture(Platform.keptTexture);
    if (Platform.renderer != nullptr) SDL_DestroyRenderer(Platform.renderer);
    if (Platform.window != nullptr) SDL_DestroyWindow(Platform.window);
    if (Platform.screenSurface != nullptr) SDL_FreeSurface(Platform.screenSurface);
    if (Platform.presentedSurface != nullptr) SDL_FreeSurface(Platform.presentedSurface);
    if (Platform.keptSurface != nullptr) SDL_FreeSurface(Platform.keptSurface);
    Platform.backBuffer = Platform.presentedTexture = Platform.keptTexture = nullptr;
    Platform.renderer = nullptr;
    Platform.window = nullptr;
    Platform.screenSurface = Platform.presentedSurface = Platform.keptSurface = nullptr;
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
    // With a frame up, the images queued at start-up may decode beside the game.
    StartImageDecoding();
    if (Platform.recordingDraws) RecordFrameEnd();
    if (Platform.window == nullptr) {
        SDL_RenderFlush(Platform.renderer);
        CopyScreenSurface(Platform.screenSurface, Platform.presentedSurface);
        return;
    }
    SDL_SetRenderTarget(Platform.renderer, Platform.presentedTexture);
    SDL_RenderCopy(Platform.renderer, Platform.backBuffer, nullptr, nullptr);
    ShowPresentedAgain();
}

namespace {

// A still frame replaces the back buffer's pixels outright (the screen
// textures never blend). The benchmarks' recording leaves it out: it notes
// frames of play, which never draw one.
void DrawStillScreen(const SDL_Surface* surface, SDL_Texture* texture)
{
    if (!Platform.started || !Platform.drawing) return;
    if (Platform.window == nullptr) {
        SDL_RenderFlush(Platform.renderer);
        CopyScreenSurface(surface, Platform.screenSurface);
        return;
    }
    SDL_RenderCopy(Platform.renderer, texture, nullptr, nullptr);
}

} // namespace

void DrawPresentedScreen() { DrawStillScreen(Platform.presentedSurface, Platform.presentedTexture); }

void KeepDrawnScreen()
{
    if (!Platform.started || !Platform.drawing) return;
    if (Platform.window == nullptr) {
        SDL_RenderFlush(Platform.renderer);
        CopyScreenSurface(Platform.screenSurface, Platform.keptSurface);
        return;
    }
    CopyScreenTexture(Platform.backBuffer, Platform.keptTexture);
}

void DrawKeptScreen() { DrawStillScreen(Platform.keptSurface, Platform.keptTexture); }
