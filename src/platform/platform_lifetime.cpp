// Starting and stopping the platform layer, choosing the backend, and the
// fatal start-up message.
#include "platform/platform_state.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

PlatformRuntime Platform;

namespace {

// The headless backend must never touch a display or a sound card, whatever the
// environment says: hints set with override priority win over the environment.
void PreferHeadlessDrivers()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Let Ctrl+C end a headless run at once instead of becoming a quit event
    // that nobody reads.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Neither X nor Wayland is there to show a window.
bool NoDesktopDisplay()
{
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

// A window needs somewhere to be shown. Left to itself, SDL falls back to its
// off-screen driver when it cannot reach the display it was given (or none is
// there), and the game would play on unseen. So only the drivers of the
// displays the environment names are tried: X for DISPLAY, Wayland for
// WAYLAND_DISPLAY, and without either a console's own display (KMS/DRM). An
// SDL_VIDEODRIVER the player set still wins over this.
void PreferVisibleDrivers()
{
    // A page has one display, the browser's, and SDL's only driver for it.
    if (PlatformInBrowser()) return;
    std::string drivers;
    if (IsSet("DISPLAY")) drivers = "x11";
    if (IsSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, NoDesktopDisplay() ? "KMSDRM" : drivers.c_str());
}

// Decoded pictures come and go by the megabyte as stages change. Left to
// itself, glibc raises the size from which a block gets a mapping of its own
// each time such a block is freed, and the later ones then come from the heap,
// which keeps what is freed resident. With the size fixed they are handed
// back as they are freed.
void ReturnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    constexpr int OwnMappingFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
#endif
}

bool StartLibraries(const PlatformConfig& config)
{
    ReturnLargeBlocksWhenFreed();
    // Buttons are read by their place on the pad, on every controller alike:
    // a Nintendo-style pad's bottom button is "A" to the game, as on the others,
    // and only its name on the screen follows what it prints.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Headless draws through a software renderer onto a surface and needs no
    // video subsystem at all, nor controllers unless it plugs in one of its
    // own; the window backend needs video and controllers.
    const bool headless = config.backend == PlatformBackend::Headless;
    const bool virtualPad = config.virtualController.has_value() || config.virtualUnmappedController;
    const Uint32 systems = headless ? SDL_INIT_EVENTS | (virtualPad ? SDL_INIT_GAMECONTROLLER : 0u)
                                    : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(systems) != 0) return false;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return TTF_Init() == 0;
}

void StopLibraries()
{
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

std::string NoWindowReason()
{
    if (!IsSet("SDL_VIDEODRIVER") && NoDesktopDisplay())
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); tessaroon-headless plays without one";
    return SDL_GetError();
}

} // namespace

bool PlatformStart(const PlatformConfig& config)
{
    if (Platform.started) return true;
    const bool headless = config.backend == PlatformBackend::Headless;
    if (headless) PreferHeadlessDrivers();
    else PreferVisibleDrivers();
    if (!StartLibraries(config)) {
        if (headless) std::fprintf(stderr, "Tessaroon: cannot start SDL: %s\n", SDL_GetError());
        else std::fprintf(stderr, "Tessaroon: cannot open a window: %s\n", NoWindowReason().c_str());
        StopLibraries();
        return false;
    }
    Platform = PlatformRuntime{};
    Platform.config = config;
    Platform.display = config.display;
    Platform.drawing = !headless || config.headlessDrawing;
    const bool screenReady = headless ? StartHeadlessScreen() : StartWindowScreen(config.windowTitle);
    if (!screenReady) {
        std::fprintf(stderr, "Tessaroon: cannot open the screen: %s\n", SDL_GetError());
        ShutdownScreen();
        StopLibraries();
        return false;
    }
    Platform.started = true;
    StartClock(config.backend, config.randomSeed);
    StartInput();
    StartAudio();
    TakeWindowNews();  // what happened to an earlier run's window is no news to this one
    return true;
}

void PlatformShutdown()
{
    if (!Platform.started) return;
    ShutdownAudio();
    ShutdownText();
    ShutdownPictures();
    ShutdownImageData();
    ShutdownInput();
    ShutdownScreen();
    StopLibraries();
    Platform = PlatformRuntime{};
}

bool PlatformIsHeadless()
{
    return Platform.started && Platform.config.backend == PlatformBackend::Headless;
}

void ShowFatalMessage(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (Platform.started && Platform.window != nullptr)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), Platform.window);
}

PlatformResourceCounts CountPlatformResources()
{
    PlatformResourceCounts counts;
    CountPictureResources(counts);
    CountTextResources(counts);
    CountAudioResources(counts);
    return counts;
}
