// Reading back the screen as last presented: PNG screenshots, and single
// pixels for tests.
#include "platform/platform_state.h"

#include <SDL_image.h>

#include <filesystem>

namespace {

// A 24-bit copy of the presented frame (screenshots carry no alpha). The
// caller frees it. Null before start or when the renderer cannot read back.
SDL_Surface* CopyPresentedScreen()
{
    if (!Platform.started) return nullptr;
    // Without a window there is no texture to read back, so the kept surface is converted instead.
    // The conversion makes a new surface, so the caller frees the result the same way on both
    // paths.
    if (Platform.window == nullptr)
        return SDL_ConvertSurfaceFormat(Platform.presentedSurface, SDL_PIXELFORMAT_RGB24, 0);
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (copy == nullptr) return nullptr;
    // SDL_RenderReadPixels reads whichever target is bound, so the presented texture is bound just
    // for the read. The back buffer is bound again before the result is checked; otherwise a
    // failed read would leave later drawing going into the presented frame.
    SDL_SetRenderTarget(Platform.renderer, Platform.presentedTexture);
    const int read = SDL_RenderReadPixels(Platform.renderer, nullptr, SDL_PIXELFORMAT_RGB24,
                                          copy->pixels, copy->pitch);
    SDL_SetRenderTarget(Platform.renderer, Platform.backBuffer);
    if (read == 0) return copy;
    SDL_FreeSurface(copy);
    return nullptr;
}

} // namespace

bool SavePresentedScreen(const std::string& pngPath)
{
    SDL_Surface* copy = CopyPresentedScreen();
    if (copy == nullptr) return false;
    const bool saved = IMG_SavePNG(copy, pngPath.c_str()) == 0;
    SDL_FreeSurface(copy);
    return saved;
}

std::string ScreenshotFileName(const std::tm& when, int sameSecondIndex)
{
    // The stamp takes 15 characters and a terminator, so it fits with room to spare.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    std::string name = std::string("tessaroon-") + stamp;
    // Index 1 leaves the stamp bare; index 2 makes the name end in "-2.png".
    if (sameSecondIndex > 1) {
        name += '-';
        name += std::to_string(sameSecondIndex);
    }
    name += ".png";
    return name;
}

std::string SaveScreenshotInto(const std::string& dir, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    // A directory that already exists is no failure here, and the error_code overload reports
    // trouble without throwing.
    fs::create_directories(dir, failure);
    if (failure) {
        error = "cannot create \"" + dir + "\": " + failure.message();
        return "";
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    fs::path path;
    for (int index = 1;; ++index) {
        path = fs::path(dir) / ScreenshotFileName(local, index);
        // If the check itself fails, exists returns false, so the loop ends and the save below
        // reports the problem.
        if (!fs::exists(path, failure)) break;
    }
    // This also fails when no frame could be copied, so the message does not always mean a disk
    // problem.
    if (!SavePresentedScreen(path.string())) {
        error = "cannot write \"" + path.string() + "\"";
        return "";
    }
    return path.string();
}

bool PresentedPixel(int x, int y, int& red, int& green, int& blue)
{
    // Every failing return leaves the colour at black.
    red = green = blue = 0;
    if (!Platform.started || x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return false;
    if (Platform.window == nullptr) {
        // Headless keeps the presented frame in memory: read it in place.
        const SDL_Surface* screen = Platform.presentedSurface;
        // The pitch counts bytes per row, padding included, so the row is found in bytes before x
        // indexes whole 32-bit pixels. A pixel of 0x00123456 gives red 0x12, green 0x34 and blue
        // 0x56.
        const auto* row = static_cast<const uint8_t*>(screen->pixels) + static_cast<size_t>(y) * screen->pitch;
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        red = static_cast<int>(pixel >> 16 & 0xFFu);
        green = static_cast<int>(pixel >> 8 & 0xFFu);
        blue = static_cast<int>(pixel & 0xFFu);
        return true;
    }
    // With a window, each call copies the whole screen to read one pixel.
    SDL_Surface* copy = CopyPresentedScreen();
    if (copy == nullptr) return false;
    const auto* row = static_cast<const uint8_t*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch;
    // RGB24 keeps its bytes in red, green, blue order whatever the machine.
    red = row[x * 3];
    green = row[x * 3 + 1];
    blue = row[x * 3 + 2];
    SDL_FreeSurface(copy);
    return true;
}
