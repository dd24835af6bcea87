// The button mask: keyboard and the first game controller merged, or the
// script's mask in the headless backend; Escape on its own.
//
// The mask is read from the devices' state once a frame, which would miss a
// key pressed and released between two reads (a slow frame, or a remote
// desktop that sends both at once). So presses are also noted as their events
// arrive, and the next read counts each one as held.
#include "platform/platform_state.h"

namespace {

struct InputState {
    SDL_GameController* controller = nullptr;
    int scriptedMask = 0;
    bool scriptedEscape = false;
    // The first key and pad button pressed since they were last taken.
    int pressedKey = -1;
    int pressedPadButton = -1;
    // Bits and Escape pressed since the last read (the mouse wheel's turns too).
    int pressedBits = 0;
    bool escapePressed = false;
    // The device used last: the hints name its keys or buttons.
    bool padUsedLast = false;
};

InputState Input;

// A third of the stick's travel: resting sticks drift, pushed ones do not.
constexpr int StickDeadZone = 32767 / 3;

bool IsEnter(int key)
{
    return key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
}

bool AltDown(const Uint8* keys)
{
    return keys[SDL_SCANCODE_LALT] != 0 || keys[SDL_SCANCODE_RALT] != 0;
}

// Enter pauses as well, for players who reach for it, but only while the
// pause is still on P and Enter has not been given a job of its own.
bool EnterPauses(const ControlMap& map)
{
    constexpr size_t PauseIndex = 13;
    if (map.keys[PauseIndex] != SDL_SCANCODE_P) return false;
    for (int key : map.keys)
        if (IsEnter(key)) return false;
    return true;
}

bool KeyDown(const Uint8* keys, int key)
{
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && keys[key] != 0;
}

// The bits one key sets; Alt+Enter toggles fullscreen and sets none.
int KeyBits(const ControlMap& map, int key, bool alt)
{
    if (alt && IsEnter(key)) return 0;
    int mask = 0;
    for (int index = 0; index < ControlBitCount; ++index)
        if (map.keys[static_cast<size_t>(index)] == key) mask |= 1 << index;
    if (IsEnter(key) && EnterPauses(map)) mask |= 0x2000;
    return mask;
}

int KeyboardMask()
{
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const ControlMap& map = CurrentControlMap();
    const bool alt = AltDown(keys);
    int mask = 0;
    for (int key : map.keys)
        if (KeyDown(keys, key)) mask |= KeyBits(map, key, alt);
    for (int key : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER})
        if (KeyDown(keys, key)) mask |= KeyBits(map, key, alt);
    return mask;
}

// Keys the window keeps for itself (quitting, fullscreen, screenshots), and
// keys without a name, which could be neither saved nor shown.
bool Bindable(const SDL_Keysym& key)
{
    const SDL_Scancode code = key.scancode;
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12) return false;
    if (IsEnter(code) && (key.mod & KMOD_ALT) != 0) return false;
    return !KeyName(code).empty();
}

bool FromOurController(SDL_JoystickID which)
{
    if (Input.controller == nullptr) return false;
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Input.controller)) == which;
}

int StickMask(SDL_GameController* pad)
{
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    int mask = 0;
    if (y > StickDeadZone) mask |= 0x1;
    if (x < -StickDeadZone) mask |= 0x2;
    if (x > StickDeadZone) mask |= 0x4;
    if (y < -StickDeadZone) mask |= 0x8;
    return mask;
}

// The bits one controller button sets.
int PadButtonBits(const ControlMap& map, int button)
{
    int mask = 0;
    for (int index = 0; index < ControlBitCount; ++index)
        if (map.padButtons[static_cast<size_t>(index)] == button) mask |= 1 << index;
    return mask;
}

int ControllerMask()
{
    if (Input.controller == nullptr) return 0;
    int mask = StickMask(Input.controller);
    const ControlMap& map = CurrentControlMap();
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (SDL_GameControllerGetButton(Input.controller, static_cast<SDL_GameControllerButton>(button)) != 0)
            mask |= PadButtonBits(map, button);
    return mask;
}

void OpenFirstController()
{
    for (int i = 0; i < SDL_NumJoysticks() && Input.controller == nullptr; ++i)
        if (SDL_IsGameController(i)) Input.controller = SDL_GameControllerOpen(i);
}

void CloseController()
{
    if (Input.controller != nullptr) SDL_GameControllerClose(Input.controller);
    Input.controller = nullptr;
    Input.padUsedLast = false;
}

bool StickPushed(const SDL_ControllerAxisEvent& axis)
{
    const bool leftStick = axis.axis == SDL_CONTROLLER_AXIS_LEFTX || axis.axis == SDL_CONTROLLER_AXIS_LEFTY;
    return leftStick && (axis.value > StickDeadZone || axis.value < -StickDeadZone);
}

bool ControllersStarted() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

} // namespace

void StartInput()
{
    Input = InputState{};
    ForgetRumbles();
    if (!ControllersStarted()) return;
    AddConfiguredControllerMappings(Platform.config);
    AttachVirtualControllers(Platform.config);
    OpenFirstController();
    // A player who starts the game with a controller in hand is shown its
    // buttons until a key is pressed.
    Input.padUsedLast = Input.controller != nullptr;
}

void ShutdownInput()
{
    CloseController();
    DetachVirtualControllers();
    Input = InputState{};
}

SDL_GameController* OpenController() { return Input.controller; }

// Controllers come and go while the game runs; the first one present is ours.
// Presses are noted for the next read and for rebinding.
void HandleInputEvent(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED && Input.controller == nullptr) {
        Input.controller = SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && FromOurController(event.cdevice.which)) {
        CloseController();
        OpenFirstController();
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const SDL_Keysym& key = event.key.keysym;
        Input.padUsedLast = false;
        Input.pressedBits |= KeyBits(CurrentControlMap(), key.scancode, (key.mod & KMOD_ALT) != 0);
        if (key.scancode == SDL_SCANCODE_ESCAPE) Input.escapePressed = true;
        if (Input.pressedKey < 0 && Bindable(key)) Input.pressedKey = key.scancode;
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN && FromOurController(event.cbutton.which)) {
        Input.pressedBits |= PadButtonBits(CurrentControlMap(), event.cbutton.button);
        if (Input.pressedPadButton < 0) Input.pressedPadButton = event.cbutton.button;
        Input.padUsedLast = true;
    } else if (event.type == SDL_CONTROLLERAXISMOTION && FromOurController(event.caxis.which) && StickPushed(event.caxis)) {
        Input.padUsedLast = true;
    } else if (event.type == SDL_MOUSEWHEEL && event.wheel.y != 0) {
        const bool away = (event.wheel.y > 0) == (event.wheel.direction == SDL_MOUSEWHEEL_NORMAL);
        // The wheel reads as the direction it turned, for one frame, so story
        // scenes scroll their history with it and a replay records it like any button.
        Input.pressedBits |= away ? 0x8 : 0x1;
    }
}

int ReadButtonMask()
{
    if (!Platform.started) return 0;
    const int keys = Platform.window == nullptr ? Input.scriptedMask : KeyboardMask();
    const int mask = keys | ControllerMask() | Input.pressedBits;
    Input.pressedBits = 0;
    return mask;
}

bool EscapeDown()
{
    if (!Platform.started) return false;
    if (Platform.window == nullptr) return Input.scriptedEscape;
    const bool pressed = Input.escapePressed;
    Input.escapePressed = false;
    // In a page there is nothing to quit to; Escape leaves the browser's fullscreen.
    if (PlatformInBrowser()) return false;
    return pressed || SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] != 0;
}

void SetScriptedInput(int buttonMask, bool escape)
{
    // A scripted key newly down is a key pressed on the keyboard.
    if ((buttonMask & ~Input.scriptedMask) != 0 || (escape && !Input.scriptedEscape)) Input.padUsedLast = false;
    Input.scriptedMask = buttonMask;
    Input.scriptedEscape = escape;
}

int TakePressedKey()
{
    const int key = Input.pressedKey;
    Input.pressedKey = -1;
    return key;
}

int TakePressedPadButton()
{
    const int button = Input.pressedPadButton;
    Input.pressedPadButton = -1;
    return button;
}

void SetScriptedPress(int key, int padButton)
{
    Input.pressedKey = key;
    Input.pressedPadButton = padButton;
}

bool ControllerConnected()
{
    return Platform.started && Input.controller != nullptr;
}

bool ControllerUsedLast()
{
    return ControllerConnected() && Input.padUsedLast;
}
