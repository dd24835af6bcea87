// How the game is shown: the window's scale, fullscreen (filling the screen
// at 4:3 or at the largest whole-number scale), and the mouse pointer, which
// has no use in the game and hides when it is not being moved.
#include "platform/platform_state.h"

namespace {

constexpr int MaxWindowScale = 4;
// Height left over for the window's title bar, and for a panel when the
// desktop does not tell SDL about it.
constexpr int RoomForFrame = 64;
constexpr Uint64 PointerRestMs = 2000;

struct PointerState {
    Uint64 lastMovedMs = 0;
    bool shown = true;
};

PointerState Pointer;

bool WindowIsFullscreen()
{
    return Platform.window != nullptr && (SDL_GetWindowFlags(Platform.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SetPointerShown(bool shown)
{
    if (shown == Pointer.shown) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    Pointer.shown = shown;
}

} // namespace

namespace {

int ScaleFittingDisplay(int display)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return 1;
    for (int scale = MaxWindowScale; scale > 1; --scale)
        if (ScreenWidth * scale <= usable.w && ScreenHeight * scale + RoomForFrame <= usable.h) return scale;
    return 1;
}

} // namespace

int LargestFittingWindowScale()
{
    if (Platform.window == nullptr) return 1;
    return ScaleFittingDisplay(SDL_GetWindowDisplayIndex(Platform.window));
}

// Before the window exists the first display is measured: the window opens there.
int ResolvedWindowScale(int asked)
{
    if (asked >= 1 && asked <= MaxWindowScale) return asked;
    return Platform.window != nullptr ? LargestFittingWindowScale() : ScaleFittingDisplay(0);
}

void ChooseScaling()
{
    if (Platform.renderer == nullptr || Platform.window == nullptr) return;
    // Pixel art stays crisp at whole-number scales, the rest letterboxed;
    // filling the screen gives up a little crispness for size, still at 4:3.
    const bool fill = WindowIsFullscreen() && Platform.display.fitFullscreen;
    SDL_RenderSetIntegerScale(Platform.renderer, fill ? SDL_FALSE : SDL_TRUE);
}

void SetDisplayChoice(const DisplayChoice& choice)
{
    if (!Platform.started) return;
    Platform.display = choice;
    if (Platform.window == nullptr) return;
    Platform.shownScale = ResolvedWindowScale(choice.windowScale);
    const int width = ScreenWidth * Platform.shownScale;
    const int height = ScreenHeight * Platform.shownScale;
    if (choice.fullscreen != WindowIsFullscreen())
        SDL_SetWindowFullscreen(Platform.window, choice.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int shownWidth = 0;
    int shownHeight = 0;
    SDL_GetWindowSize(Platform.window, &shownWidth, &shownHeight);
    // In fullscreen SDL keeps the size for when the window comes back.
    SDL_SetWindowSize(Platform.window, width, height);
    if (!choice.fullscreen && (shownWidth != width || shownHeight != height)) {
        const int display = SDL_GetWindowDisplayIndex(Platform.window);
        SDL_SetWindowPosition(Platform.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
    }
    ChooseScaling();
    UpdateMousePointer();
    ShowPresentedAgain();
}

DisplayChoice CurrentDisplayChoice()
{
    DisplayChoice shown = Platform.display;
    if (Platform.window != nullptr) {
        shown.windowScale = Platform.shownScale;
        shown.fullscreen = WindowIsFullscreen();
    } else if (shown.windowScale < 1 || shown.windowScale > MaxWindowScale) {
        shown.windowScale = 1;
    }
    return shown;
}

void ToggleFullscreen()
{
    const bool fullscreen = !WindowIsFullscreen();
    SDL_SetWindowFullscreen(Platform.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Platform.display.fullscreen = fullscreen;
    ChooseScaling();
    UpdateMousePointer();
    ShowPresentedAgain();
}

void StartMousePointer()
{
    // SDL starts with the pointer shown; it gets its two seconds.
    Pointer = PointerState{};
    Pointer.lastMovedMs = SDL_GetTicks64();
}

void NoteMouseMoved()
{
    Pointer.lastMovedMs = SDL_GetTicks64();
    UpdateMousePointer();
}

void UpdateMousePointer()
{
    if (Platform.window == nullptr) return;
    const bool resting = SDL_GetTicks64() - Pointer.lastMovedMs >= PointerRestMs;
    SetPointerShown(!WindowIsFullscreen() && !resting);
}
