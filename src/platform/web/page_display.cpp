// How the game is shown in a browser. The page sizes the canvas to fill the
// page keeping 4:3, or at the largest whole-number scale, as the settings say,
// and goes fullscreen through the browser. The window scale of the settings has no
// meaning in a page: it is kept as chosen, for the desktop.
#include "platform/platform_state.h"

#include <emscripten.h>

namespace {

constexpr int MaxWindowScale = 4;

bool PageIsFullscreen()
{
    return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

void ShowOnPage(const DisplayChoice& choice)
{
    EM_ASM({ if (Module.showDisplayChoice) Module.showDisplayChoice($0 != 0, $1 != 0); },
           choice.fullscreen ? 1 : 0, choice.fitFullscreen ? 1 : 0);
}

} // namespace

int LargestFittingWindowScale() { return 1; }

int ResolvedWindowScale(int) { return 1; }

// The page gives the canvas the size it is shown at (SDL follows it): a
// whole-number multiple of 640x480, or any 4:3 size, which the screen fills.
void ChooseScaling()
{
    if (Platform.renderer != nullptr) SDL_RenderSetIntegerScale(Platform.renderer, SDL_FALSE);
}

void SetDisplayChoice(const DisplayChoice& choice)
{
    if (!Platform.started) return;
    Platform.display = choice;
    Platform.shownScale = 1;
    ShowOnPage(choice);
    ShowPresentedAgain();
}

DisplayChoice CurrentDisplayChoice()
{
    DisplayChoice shown = Platform.display;
    if (shown.windowScale < 1 || shown.windowScale > MaxWindowScale) shown.windowScale = 1;
    shown.fullscreen = PageIsFullscreen();
    return shown;
}

void ToggleFullscreen()
{
    Platform.display.fullscreen = !PageIsFullscreen();
    ShowOnPage(Platform.display);
}

// The pointer is the page's: it shows over the page's own buttons, and the
// page hides it over the game.
void StartMousePointer() {}
void NoteMouseMoved() {}
void UpdateMousePointer() {}
