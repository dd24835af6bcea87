// The names of a game controller's buttons, as the settings file and the
// headless runner's input scripts write them. Only SDL's button numbers are
// taken from SDL (its header), so readers of those files need nothing more.
#include "platform/platform.h"

#include <SDL_gamecontroller.h>

#include <cctype>
#include <string_view>

namespace {

struct PadName {
    SDL_GameControllerButton button;
    const char* name;
};

// SDL names the buttons by their place on the pad, the way the common pads
// print them, whatever the pad in hand prints.
constexpr PadName PadNames[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LS"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RS"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    {SDL_CONTROLLER_BUTTON_MISC1, "Misc"},
    {SDL_CONTROLLER_BUTTON_PADDLE1, "Paddle1"},
    {SDL_CONTROLLER_BUTTON_PADDLE2, "Paddle2"},
    {SDL_CONTROLLER_BUTTON_PADDLE3, "Paddle3"},
    {SDL_CONTROLLER_BUTTON_PADDLE4, "Paddle4"},
    {SDL_CONTROLLER_BUTTON_TOUCHPAD, "Touchpad"},
};

bool SameLettersAnyCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

std::string PadButtonName(int button)
{
    for (const PadName& pad : PadNames)
        if (pad.button == button) return pad.name;
    return {};
}

int PadButtonFromName(const std::string& name)
{
    for (const PadName& pad : PadNames)
        if (SameLettersAnyCase(pad.name, name)) return pad.button;
    return -1;
}
