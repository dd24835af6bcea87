// The button mask: keyboard and the first game controller merged, or the
// script's mask in the headless backend; Escape on its own.
#include "platform/platform_state.h"

namespace {

struct InputState {
    SDL_GameController* controller = nullptr;
    int scriptedMask = 0;
    bool scriptedEscape = false;
};

InputState Input;

struct KeyBit {
    SDL_Scancode key;
    int bit;
};

// Physical key positions, so the layout of the keyboard does not move the
// buttons around.
constexpr KeyBit KeyBits[] = {
    {SDL_SCANCODE_DOWN, 0x1},   {SDL_SCANCODE_LEFT, 0x2},    {SDL_SCANCODE_RIGHT, 0x4},
    {SDL_SCANCODE_UP, 0x8},     {SDL_SCANCODE_Z, 0x10},      {SDL_SCANCODE_X, 0x20},
    {SDL_SCANCODE_C, 0x40},     {SDL_SCANCODE_A, 0x80},      {SDL_SCANCODE_S, 0x100},
    {SDL_SCANCODE_D, 0x200},    {SDL_SCANCODE_Q, 0x400},     {SDL_SCANCODE_W, 0x800},
    {SDL_SCANCODE_SPACE, 0x1000}, {SDL_SCANCODE_P, 0x2000},
};

struct PadBit {
    SDL_GameControllerButton button;
    int bit;
    const char* label;  // what the button is called on the usual pad
};

// SDL names the buttons by their place on the pad, the way the common pads
// print them, whatever the pad in hand prints.
constexpr PadBit PadBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x1, "Down"},     {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x2, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x4, "Right"},   {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x8, "Up"},
    {SDL_CONTROLLER_BUTTON_A, 0x10, "A"},               {SDL_CONTROLLER_BUTTON_B, 0x20, "B"},
    {SDL_CONTROLLER_BUTTON_X, 0x40, "X"},               {SDL_CONTROLLER_BUTTON_Y, 0x80, "Y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x400, "LB"},  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x800, "RB"},
    {SDL_CONTROLLER_BUTTON_BACK, 0x1000, "Back"},       {SDL_CONTROLLER_BUTTON_START, 0x2000, "Start"},
};

// A third of the stick's travel: resting sticks drift, pushed ones do not.
constexpr int StickDeadZone = 32767 / 3;

int KeyboardMask()
{
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    int mask = 0;
    for (const KeyBit& key : KeyBits)
        if (keys[key.key] != 0) mask |= key.bit;
    // Alt+Enter toggles fullscreen; it must not pause the game as well.
    const bool alt = keys[SDL_SCANCODE_LALT] != 0 || keys[SDL_SCANCODE_RALT] != 0;
    if (!alt && (keys[SDL_SCANCODE_RETURN] != 0 || keys[SDL_SCANCODE_KP_ENTER] != 0)) mask |= 0x2000;
    return mask;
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

int ControllerMask()
{
    if (Input.controller == nullptr) return 0;
    int mask = StickMask(Input.controller);
    for (const PadBit& pad : PadBits)
        if (SDL_GameControllerGetButton(Input.controller, pad.button) != 0) mask |= pad.bit;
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
}

} // namespace

void StartInput()
{
    Input = InputState{};
    if (Platform.window != nullptr) OpenFirstController();
}

void ShutdownInput()
{
    CloseController();
    Input = InputState{};
}

// Controllers come and go while the game runs; the first one present is ours.
void HandleInputEvent(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED && Input.controller == nullptr) {
        Input.controller = SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && Input.controller != nullptr) {
        SDL_Joystick* stick = SDL_GameControllerGetJoystick(Input.controller);
        if (SDL_JoystickInstanceID(stick) != event.cdevice.which) return;
        CloseController();
        OpenFirstController();
    }
}

int ReadButtonMask()
{
    if (!Platform.started) return 0;
    if (Platform.window == nullptr) return Input.scriptedMask;
    return KeyboardMask() | ControllerMask();
}

bool EscapeDown()
{
    if (!Platform.started) return false;
    if (Platform.window == nullptr) return Input.scriptedEscape;
    return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] != 0;
}

void SetScriptedInput(int buttonMask, bool escape)
{
    Input.scriptedMask = buttonMask;
    Input.scriptedEscape = escape;
}

std::string KeyboardKeyLabel(int bit)
{
    for (const KeyBit& key : KeyBits)
        if (key.bit == bit) return SDL_GetScancodeName(key.key);
    return {};
}

std::string ControllerButtonLabel(int bit)
{
    for (const PadBit& pad : PadBits)
        if (pad.bit == bit) return pad.label;
    return {};
}

bool ControllerConnected()
{
    return Platform.started && Input.controller != nullptr;
}
