// The platform layer's own global state and the helpers its files share.
//
// Only src/platform/*.cpp include this: it is where SDL types live. The game
// sees nothing of it but platform.h.
#pragma once

#include "platform/platform.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// Empties a buffer of file bytes and hands its block back to the system.
// (Assigning {} would empty it and keep the block for as long as it lives.)
inline void ReleaseBytes(std::vector<uint8_t>& bytes) { std::vector<uint8_t>().swap(bytes); }

// ---- The whole layer --------------------------------------------------------

struct PlatformRuntime {
    bool started = false;
    PlatformConfig config;
    // Window backend: the window, and the 640x480 target everything draws into.
    SDL_Window* window = nullptr;
    SDL_Texture* backBuffer = nullptr;
    // A copy of the last presented frame, shown again whenever the window
    // needs repainting (pause keeps the last frame up) and read for screenshots.
    SDL_Texture* presentedTexture = nullptr;
    // A still frame kept for drawing again under a menu (KeepDrawnScreen).
    SDL_Texture* keptTexture = nullptr;
    // Headless backend: the software renderer draws straight into these.
    SDL_Surface* screenSurface = nullptr;
    SDL_Surface* presentedSurface = nullptr;
    SDL_Surface* keptSurface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool softwareRenderer = false;
    bool windowClosed = false;
    // False only in a headless run asked to leave drawing out.
    bool drawing = true;
    // Current blend mode and its parameter, as SetBlend was given them.
    int blendMode = BlendNone;
    int blendParameter = 0;
    // A benchmark notes the frame's SDL calls (draw_recording.cpp).
    bool recordingDraws = false;
    // How the game is shown, as last chosen; the fullscreen state as the
    // player last toggled it. shownScale: the window scale resolved.
    DisplayChoice display;
    int shownScale = 1;
};

extern PlatformRuntime Platform;

// ---- Per-file lifetimes, called by PlatformStart / PlatformShutdown ----------

bool StartHeadlessScreen();
bool StartWindowScreen(const std::string& title);
void ShutdownScreen();
void ShowPresentedAgain();
void HandleWindowEvent(const SDL_Event& event);

// The window's size, fullscreen state, scaling and mouse pointer (display.cpp).
// The window's size for a display choice, at creation.
int ResolvedWindowScale(int asked);
void ToggleFullscreen();
// Integer scaling or filling the screen, for the window's state now.
void ChooseScaling();
// The mouse pointer hides in fullscreen, and in a window once the mouse has
// been still for a while.
void StartMousePointer();
void NoteMouseMoved();
void UpdateMousePointer();

void StartClock(PlatformBackend backend, uint32_t seed);
void AdvanceVirtualFrame();

void StartInput();
void ShutdownInput();
void HandleInputEvent(const SDL_Event& event);
// The controller the game reads, null when none is open (input.cpp).
SDL_GameController* OpenController();
// The rumbles taken are counted from each start (rumble.cpp).
void ForgetRumbles();

// Headless: the virtual controllers the configuration asks for, plugged in
// before the first controller is opened (virtual_controller.cpp).
void AttachVirtualControllers(const PlatformConfig& config);
void DetachVirtualControllers();
bool VirtualControllerAttached();

// The configuration's controller mapping files, added with one warning for
// each line that is not a mapping (controller_mappings.cpp).
void AddConfiguredControllerMappings(const PlatformConfig& config);

void StartAudio();
void ShutdownAudio();
void CountAudioResources(PlatformResourceCounts& counts);

void ShutdownPictures();
void CountPictureResources(PlatformResourceCounts& counts);
void ShutdownImageData();

// CPU images decoded on a second thread (image_decoding.cpp). Queueing hands
// over a picture file's bytes and gives a ticket; the worker starts on what
// is queued when a frame is presented, or when an image is taken. Taking
// waits for that image and gives its pixels (null when they did not decode),
// once; dropping says nobody will take them, without waiting. Stopping waits
// for the image being decoded, drops the rest and forgets every ticket.
int QueueImageDecoding(std::vector<uint8_t> file);
void StartImageDecoding();
SDL_Surface* TakeDecodedImage(int ticket, bool& hasAlpha);
// Whether TakeDecodedImage would return at once.
bool ImageDecoded(int ticket);
void DropDecodedImage(int ticket);
void StopImageDecoding();
void ShutdownText();
void CountTextResources(PlatformResourceCounts& counts);

// Noting the SDL calls of a frame while Platform.recordingDraws is on.
void RecordFrameStart();
void RecordFrameEnd();
void RecordSomethingGone();
void RecordBlit(SDL_Surface* surface, const SDL_Rect& from, const SDL_Rect& to);
void RecordCopy(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to, double degrees,
                SDL_RendererFlip flip);
void RecordTriangle(const SDL_Vertex* corners, SDL_BlendMode mode);

// ---- Shared helpers ---------------------------------------------------------

// Reads a resource through resfile and decodes it with SDL_image into a
// 32-bit ARGB surface. hasAlpha tells whether the file carried transparency of
// its own (an alpha channel or a transparent palette entry). Null on failure.
SDL_Surface* LoadArgbSurface(const std::string& path, bool& hasAlpha);
// The two halves of it: the file's bytes, and decoding them.
bool ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes);
SDL_Surface* DecodeArgbSurface(const std::vector<uint8_t>& bytes, bool& hasAlpha);
// The width and height a PNG or BMP file's header gives; false for anything
// else, or sizes no picture has.
bool PeekPictureSize(const std::vector<uint8_t>& bytes, int& width, int& height);

// One flat colour (a triangle, the tint of text glyphs) under a blend mode:
// the SDL blend mode and the colour and alpha to draw with.
struct ModulatedBlend {
    SDL_BlendMode mode;
    uint8_t red, green, blue, alpha;
};
ModulatedBlend BlendForColour(unsigned colour, int blendMode, int parameter);

// Shift-JIS to UTF-8 for SDL_ttf, into a buffer the caller keeps so that steady
// drawing does not allocate. Unconvertible bytes become '?'.
void SjisToUtf8(const std::string& text, std::string& utf8);

// The file of the default font: IPAGothic when installed, else any font that
// covers Japanese, else whatever fontconfig offers. Empty when there is none.
std::string FindDefaultFontFile();
