// Window messages: closing, repainting, the fullscreen toggle (F11 or
// Alt+Enter), the screenshot key (F12 saves the screen as presented into the
// player's screenshot folder, never into the game, which may be read-only),
// the reload key (F5, heeded only in development runs), the focus coming and going, the mouse moving and controllers plugged in or out.
#include "platform/platform_state.h"

#include <cstdio>

namespace {

// What the player did to the window since the game last asked.
WindowNews News;

bool IsFullscreenKey(const SDL_KeyboardEvent& key)
{
    if (key.repeat != 0) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN ||
                       key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

void TakeScreenshot()
{
    const std::string& dir = Platform.config.screenshotDir;
    if (dir.empty()) return;
    std::string error;
    const std::string path = SaveScreenshotInto(dir, error);
    if (path.empty()) std::fprintf(stderr, "Tessaroon: no screenshot: %s\n", error.c_str());
    else std::printf("Tessaroon: screenshot saved to %s\n", path.c_str());
    std::fflush(stdout);
}

} // namespace

void HandleWindowEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        Platform.windowClosed = true;
    } else if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
        ToggleFullscreen();
        News.fullscreenToggled = true;
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F12) {
        TakeScreenshot();
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F5) {
        News.reloadAsked = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        const Uint8 what = event.window.event;
        if (what == SDL_WINDOWEVENT_CLOSE) Platform.windowClosed = true;
        // While the game is paused it presents nothing, so the window is
        // repainted from the last presented frame here.
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) ShowPresentedAgain();
        if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
            News.focusLost = true;
            News.focusGained = false;
        }
        if (what == SDL_WINDOWEVENT_FOCUS_GAINED) News.focusGained = true;
    } else if (event.type == SDL_MOUSEMOTION) {
        NoteMouseMoved();
    }
}

bool PumpMessages()
{
    if (!Platform.started) return false;
    if (Platform.window == nullptr) {
        AdvanceVirtualFrame();
        // A virtual controller's presses arrive as events, as a real one's do.
        SDL_Event event;
        while (VirtualControllerAttached() && SDL_PollEvent(&event) != 0) HandleInputEvent(event);
        return true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleWindowEvent(event);
        HandleInputEvent(event);
    }
    UpdateMousePointer();
    return !Platform.windowClosed;
}

WindowNews TakeWindowNews()
{
    const WindowNews news = News;
    News = WindowNews{};
    return news;
}

void SetScriptedWindowNews(const WindowNews& news)
{
    News.fullscreenToggled = News.fullscreenToggled || news.fullscreenToggled;
    News.focusLost = News.focusLost || news.focusLost;
    News.focusGained = news.focusGained || (News.focusGained && !news.focusLost);
    News.reloadAsked = News.reloadAsked || news.reloadAsked;
}
