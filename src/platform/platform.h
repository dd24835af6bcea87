// Floor 1 of src/ (platform): includes only resfile below it.
// The platform layer: everything the game asks of the machine, by role.
//
// Plain functions over integer handles. A handle of -1 means "failed to load";
// every operation given -1 (or any unknown handle) does nothing and returns a
// neutral value. Text is Shift-JIS bytes in std::string. Every file the layer
// opens (pictures, sounds, music, CPU images) goes through resfile, so loose
// files and .pac archives behave the same.
//
// Two backends share all drawing code: the window backend (a real SDL window,
// accelerated renderer, real clock, audio device) and the headless backend
// (software renderer into a 640x480 surface, virtual clock, scripted input,
// seeded random numbers, dummy audio). The host program picks one at start.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// ---- Lifetime -------------------------------------------------------------

enum class PlatformBackend { Window, Headless };

// How a game controller's maker prints its face buttons. The buttons are read
// by their place on the pad whatever it prints (the bottom one is "A"), so the
// family only changes the names the player is shown.
enum class ControllerFamily { Xbox, PlayStation, Nintendo };

// The text of a controller mapping file (SDL's community format, one
// controller a line) and where it came from, for the warnings.
struct ControllerMappingText {
    std::string source;
    std::string text;
};

// How the game is shown in the window backend.
struct DisplayChoice {
    int windowScale = 0;        // 1..4 (640x480 times it); 0: the largest that fits the desktop with room for a panel
    bool fullscreen = false;
    bool fitFullscreen = true;  // fullscreen fills the screen keeping 4:3; false: the largest whole-number scale
};

struct PlatformConfig {
    PlatformBackend backend = PlatformBackend::Window;
    std::string windowTitle = "Tessaroon ver1.02";
    uint32_t randomSeed = 1;      // headless: the run's seed; window: ignored (seeded from the clock)
    int headlessFrameMs = 16;     // headless: virtual milliseconds that one frame takes at least
    bool headlessDrawing = true;  // headless: false leaves out all drawing and presenting, so
                                  // the game's own logic can be measured alone
    std::string screenshotDir;    // window: where F12 saves the screen (made on demand);
                                  // empty: F12 does nothing
    bool blendEveryPicture = false;  // every picture blended through a texture, as drawing
                                     // once went; the cheaper ways must show the same pixels
    DisplayChoice display;        // window: the window opens at this size and state at once
    // Controllers SDL does not know by itself, added before the first is opened.
    std::vector<ControllerMappingText> controllerMappings;
    // Headless: a virtual controller of this family is plugged in at start.
    std::optional<ControllerFamily> virtualController;
    // Headless: a virtual controller SDL has no mapping for (the mapping files' test).
    bool virtualUnmappedController = false;
};

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// Opens the window (or the off-screen surface), audio and input. False when the
// machine cannot give us what we need; nothing else may be called then. A
// missing sound device is not a failure: the game then runs silent. Calling it
// again while started changes nothing and returns true.
bool PlatformStart(const PlatformConfig& config);
// Releases every handle and closes everything. Safe to call twice.
void PlatformShutdown();
bool PlatformIsHeadless();

// True in the browser build. There the page is the game's window: nothing to
// quit to, the browser's keys stay the browser's, and saved files live in the
// browser's storage.
bool PlatformInBrowser();
// Called after a saved file was replaced. The browser build copies the saved
// files into the browser's storage (the desktop's are on the disk already).
void PersistSavedFiles();

// A fatal start-up problem: always written to stderr; shown in a message box
// too when a window exists. Title and text are UTF-8 (file names, plain words).
void ShowFatalMessage(const std::string& title, const std::string& text);

// ---- Frame ----------------------------------------------------------------

void ClearScreen();
// Shows the back buffer. The headless backend keeps a copy as "the presented screen".
void PresentScreen();
// Handles window events (resizing, fullscreen toggle, controllers plugged in).
// Returns false once the window has been closed: the game should end.
bool PumpMessages();
// Draws the screen as last presented into the back buffer: a paused frame under a menu.
void DrawPresentedScreen();
// Keeps a copy of the back buffer as drawn so far, and draws that copy into
// the back buffer again: one still frame under things that change over it
// (the paused play under the pause picture and menu, whose words follow the
// language and the keys). Before anything was kept the copy is black.
void KeepDrawnScreen();
void DrawKeptScreen();
// Saves the screen as last presented to a PNG file. False on failure.
bool SavePresentedScreen(const std::string& pngPath);
// The screenshot key's file name for a moment: "tessaroon-YYYYMMDD-HHMMSS.png",
// with "-2", "-3"... before the extension for a second and third in one second.
std::string ScreenshotFileName(const std::tm& when, int sameSecondIndex);
// Saves the presented screen into `dir` (created when missing) under a new
// timestamped name. Returns the file's path, or empty with `error`.
std::string SaveScreenshotInto(const std::string& dir, std::string& error);

// ---- Window ---------------------------------------------------------------

// Applies at once. The headless backend keeps the choice and shows 640x480.
void SetDisplayChoice(const DisplayChoice& choice);
// As shown now: F11/Alt+Enter included, the scale resolved (never 0). A window
// the player dragged to another size still reports the scale it was given.
DisplayChoice CurrentDisplayChoice();
// 1..4: the largest scale whose window fits the desktop the window is on, with
// room for its title bar and a panel (headless: 1).
int LargestFittingWindowScale();

// What the player did to the window since the last call. focusLost: the focus
// went away at least once; focusGained: the window has the focus back now (a
// loss after a gain since the last call clears it). The frame loop takes these
// once a frame.
struct WindowNews {
    bool fullscreenToggled = false;
    bool focusLost = false;
    bool focusGained = false;
    bool reloadAsked = false;  // F5 was pressed: the developer's reload key
};
WindowNews TakeWindowNews();
// Tests: news the next TakeWindowNews returns as well, as if the player had
// done it (the headless backend has no window to do it to).
void SetScriptedWindowNews(const WindowNews& news);

// ---- Clock and random -----------------------------------------------------

// Milliseconds since start (never negative). Headless: the virtual clock.
int MillisecondTick();
// Waits (window) or advances the virtual clock (headless). ms <= 0 does nothing.
void SleepMs(int ms);
// Uniform integer from 0 to n inclusive (0 when n <= 0).
int RandomUpTo(int n);
// Where the random numbers stand: a recorded run starts its numbers from where
// they stood when it began, so it draws the same ones again.
struct RandomPosition {
    uint64_t state = 0;
    uint64_t increment = 1;
};
RandomPosition CurrentRandomPosition();
void SetRandomPosition(const RandomPosition& position);

// ---- Input ----------------------------------------------------------------

// The keyboard and the first game controller merged into one button mask
// (0x1 down, 0x2 left, 0x4 right, 0x8 up, 0x10..0x2000 buttons). A key or
// button pressed since the last read counts as down even if already released;
// Escape likewise since the last EscapeDown.
int ReadButtonMask();
bool EscapeDown();
// Headless only: the mask and Escape state that the next reads return.
void SetScriptedInput(int buttonMask, bool escape);

// Controls: which keyboard key and which controller button set each bit of the
// button mask (index i is the bit 1 << i: 0x1 down .. 0x2000). -1: none. Keys
// are the keys' places on the keyboard, whatever its layout. The map is kept
// across PlatformStart and PlatformShutdown.
constexpr int ControlBitCount = 14;
struct ControlMap {
    std::array<int, ControlBitCount> keys;
    std::array<int, ControlBitCount> padButtons;
};
// Arrows, Z X C A S D Q W, Space, P; the pad's cross, A B X Y, (none, none), LB RB, Back, Start.
// Enter is a second pause key while P is the pause key and Enter sets nothing else.
ControlMap DefaultControlMap();
void SetControlMap(const ControlMap& map);
const ControlMap& CurrentControlMap();

// The key or controller button first pressed since the last call, -1 for none
// (rebinding by pressing: call once to forget earlier presses). Escape, F11,
// F12 and Alt+Enter are the window's own and never come back from here.
int TakePressedKey();
int TakePressedPadButton();
// Headless only: what the next TakePressedKey and TakePressedPadButton return.
void SetScriptedPress(int key, int padButton);

// Names for the settings file and the screen, and back (-1 for an unknown
// name; names are matched without regard to case). Plain ASCII.
std::string KeyName(int key);
int KeyFromName(const std::string& name);
std::string PadButtonName(int button);
int PadButtonFromName(const std::string& name);

// What is written on the keyboard key ("Z", "Space", "Up") or on the game
// controller's button ("A", "LB", "Start", "Up" for the cross) that sets one
// bit of the mask under the current control map; empty when nothing there sets
// it. Plain ASCII, the same in every language: the game puts it into its own words.
std::string KeyboardKeyLabel(int bit);
std::string ControllerButtonLabel(int bit);
// True while a game controller is open: its buttons then count as well.
bool ControllerConnected();
// True while the device used last is the open controller: a pressed key turns
// it false, a pressed button or a pushed stick true. A controller present at
// start counts as used until a key is pressed.
bool ControllerUsedLast();
// The open controller's family (Xbox-style when none is open or it is unknown).
ControllerFamily CurrentControllerFamily();

// Shakes the open controller: strength 0..65535 on both motors for `ms`
// milliseconds. Does nothing without a controller or when it cannot rumble.
void RumbleController(int strength, int ms);
// The rumbles the open controllers took since start (tests and the headless
// state), and the strength of the last one.
struct RumbleNews {
    int count = 0;
    int lastStrength = 0;
};
RumbleNews RumblesTaken();

// Adds the lines of a controller mapping file; lines for another system are
// passed over. Each line that is not a mapping is named in `badLines` (1-based).
// Returns how many mappings were added. Needs the platform started.
int AddControllerMappings(const std::string& text, std::vector<int>& badLines);
// Whether one line reads as a controller mapping: a GUID of 32 hex digits, a
// name, and fields of the form "name:value".
bool IsControllerMappingLine(const std::string& line);

// Headless only: the virtual controller's buttons held now, one bit per
// button number as PadButtonFromName gives them. False when none is plugged in.
bool SetScriptedPadButtons(unsigned buttons);

// ---- Pictures -------------------------------------------------------------

int LoadPicture(const std::string& path);
// Loads a picture and cuts it into `count` cells of cellWidth x cellHeight,
// `across` per row, left to right then top to bottom. Returns `count` handles,
// all -1 when the picture cannot be loaded.
std::vector<int> LoadPictureCells(const std::string& path, int count, int across, int down,
                                  int cellWidth, int cellHeight);
// A new handle showing the rectangle (x, y, w, h) of `source`; shares its pixels.
int DerivePicture(int x, int y, int w, int h, int source);
// False (and 0 x 0) for an invalid handle.
bool PictureSize(int handle, int& width, int& height);
void ReleasePicture(int handle);
// Reads every loaded picture's file again under the same name, so a change of
// what the names resolve to (another language's pictures) shows at the next
// draw. A file that is gone or now of another size keeps the old picture.
// Returns how many pictures were read again.
int ReloadPictureFiles();

// Drawing. `transparent`: pictures with an alpha channel use it; pictures
// without one leave out pure black (0, 0, 0). Without `transparent` the whole
// rectangle is drawn. All drawing honours the current blend mode.
void DrawPicture(int x, int y, int handle, bool transparent);
void DrawPictureMirrored(int x, int y, int handle, bool transparent);   // left-right mirror
void DrawPictureStretched(int x1, int y1, int x2, int y2, int handle, bool transparent);
void DrawPictureRegion(int destX, int destY, int srcX, int srcY, int width, int height,
                       int handle, bool transparent);
// Turned by `angle` radians (clockwise on screen) about its centre, placed with
// its centre at (centreX, centreY), scaled by `scale`; mirrored left-right first
// when `mirrored`.
void DrawPictureTurned(int centreX, int centreY, double scale, double angle, int handle,
                       bool transparent, bool mirrored);
void DrawFilledTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned colour);

// A square block of cells x cells pictures of cellSize x cellSize (a piece of
// a tile layer), `handles` column by column (-1: nothing there), its top left
// cell at (x, y). Only the cells from column firstColumn and row firstRow up
// to (not including) column endColumn and row endRow are drawn, each as
// DrawPicture(..., transparent) would draw it. The headless screen keeps the
// block prepared as one picture under its name (grid, blockX, blockY) and
// draws it in a single copy while the same handles are asked for by that name.
struct PictureBlock {
    int grid = 0, blockX = 0, blockY = 0;
    int cells = 0, cellSize = 0;
    std::vector<int> handles;
};
void DrawPictureBlock(const PictureBlock& block, int x, int y, int firstColumn, int firstRow, int endColumn,
                      int endRow, bool transparent);

enum BlendMode : int {
    BlendNone = 0,          // plain drawing
    BlendAlpha = 1,         // alpha blending with opacity = parameter (0..255)
    BlendInvertedAlpha = 10,// the colour-inverted picture, alpha blended with the parameter
    BlendMultiply = 11,     // destination x source / 255 per channel
};
void SetBlend(int mode, int parameter);

// 0xRRGGBB.
unsigned MakeColour(int red, int green, int blue);

// ---- Text (Shift-JIS in) --------------------------------------------------

void SetFontSize(int size);
int FontSize();
// Draws with a one-pixel outline in edgeColour under the text.
void DrawText(int x, int y, const std::string& text, unsigned colour, unsigned edgeColour);
int TextWidth(const std::string& text);

// Shift-JIS (CP932) <-> UTF-16. Bytes that cannot be converted become '?'.
std::u16string SjisToUtf16(const std::string& text);
std::string Utf16ToSjis(const std::u16string& text);

// ---- Sound and music ------------------------------------------------------

// A sound that can play `buffers` times at once (at least 1).
int LoadSound(const std::string& path, int buffers);
// The same for a music track the game plays through sounds (a stage's themes):
// it plays at the music level, not the effects level, streamed from its file
// through the one music stream, so a play of it, of another track or of
// PlayMusic stops whichever of them was playing. A file that does not decode
// leaves a handle that plays nothing, with one warning.
int LoadMusicSound(const std::string& path, int buffers);
// Plays from the start, once or looping. Returns 0 on success, -1 on failure.
int PlaySound(int handle, bool loop);
void StopSound(int handle);
// Stops the sound and frees it; the handle then does nothing (handles are never reused).
void ReleaseSound(int handle);
bool SoundPlaying(int handle);
// Streams a music file, looping. Replaces any music playing. -1 on failure.
int PlayMusic(const std::string& path);
// Stops and forgets the music PlayMusic started (a track played as a sound is left alone).
void StopMusic();
bool MusicPlaying();
// The music files are still arriving (the browser fetches them after the rest
// of the game). Meanwhile a music track or scene music that cannot be read is
// held: it loads, plays and counts as playing as it will once there. Turned
// off when they have arrived: the held files are read then, and the last play
// asked for starts. Kept across PlatformStart and PlatformShutdown; off until set.
void SetMusicOnItsWay(bool onItsWay);
// Sound levels 0..10 (0 silent), applied at once to the music and to every
// effect channel; muting is on top of them. Kept across PlatformStart and
// PlatformShutdown; full and unmuted until set.
void SetSoundLevels(int music, int effects);
void SetSoundMuted(bool muted);
// 0..128 as the mixer holds it now (without a sound device: what it would hold).
int MixerMusicVolume();
int MixerEffectsVolume();
// The volume of the channel the sound plays on now; -1 when it is not playing.
int MixerSoundVolume(int handle);

// ---- CPU-side images (hit masks) -------------------------------------------

int LoadImageData(const std::string& path);
// The same, decoded on a second thread: the file is read now (-1 when it
// cannot be), and the image decodes while the game goes on; the first call
// that needs its pixels waits for it. An image that does not decode then
// behaves as a released one. Releasing one does not wait for it.
int LoadImageDataSoon(const std::string& path);
// Whether reading the image's pixels would go on at once, without waiting for
// its decoding (true for any handle that is not decoding).
bool ImageDataReady(int handle);
bool ImageSize(int handle, int& width, int& height);
// False outside the image or for an invalid handle (channels then 0).
bool ImagePixel(int handle, int x, int y, int& red, int& green, int& blue, int& alpha);
void ReleaseImageData(int handle);

// ---- Reading back (tests and tools) -----------------------------------------

// One pixel of the screen as last presented. False outside the screen or
// before start (channels then 0).
bool PresentedPixel(int x, int y, int& red, int& green, int& blue);

// What the platform holds right now, so long runs can check nothing piles up.
struct PlatformResourceCounts {
    int pictureHandles = 0;    // live picture handles
    int pictureSources = 0;    // decoded pictures still held
    int textures = 0;          // textures made from them (on first use, one per look) and
                               // blocks of tiles kept made
    int textTextures = 0;      // rendered strings kept for drawing again (a cache of fixed size)
    size_t textureBytes = 0;   // the pixels of both kinds of texture, 4 bytes each
    int sounds = 0;            // loaded sounds not yet released
    int mixerChannels = 0;     // mixer channels allocated (they grow as sounds overlap)
};
PlatformResourceCounts CountPlatformResources();

// ---- Measuring drawing (benchmarks, headless) --------------------------------

// With frames > 0, the SDL calls of the next `frames` whole frames (from the
// clear to the present) are noted: each copy with its texture or surface,
// regions, blend mode and modulation, each triangle. 0 stops and forgets them.
void SetDrawRecording(int frames);
int RecordedFrames();
size_t RecordedDrawCalls();
// The recorded frames once more as bare SDL calls on the same textures, each
// cleared and presented. False when there is nothing to replay.
bool ReplayRecordedFrames();
