// The control map (which key and which pad button set each bit of the button
// mask) and the names of keys and pad buttons, for the settings file and the
// screens.
#include "platform/platform_state.h"

namespace {

ControlMap MakeDefaultControlMap()
{
    ControlMap map{};
    // Bits 0x1 .. 0x2000 in order.
    map.keys = {SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
                SDL_SCANCODE_Z,    SDL_SCANCODE_X,    SDL_SCANCODE_C,     SDL_SCANCODE_A,
                SDL_SCANCODE_S,    SDL_SCANCODE_D,    SDL_SCANCODE_Q,     SDL_SCANCODE_W,
                SDL_SCANCODE_SPACE, SDL_SCANCODE_P};
    // The usual pad has no buttons left over for 0x100 and 0x200.
    map.padButtons = {SDL_CONTROLLER_BUTTON_DPAD_DOWN,    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                      SDL_CONTROLLER_BUTTON_DPAD_RIGHT,   SDL_CONTROLLER_BUTTON_DPAD_UP,
                      SDL_CONTROLLER_BUTTON_A,            SDL_CONTROLLER_BUTTON_B,
                      SDL_CONTROLLER_BUTTON_X,            SDL_CONTROLLER_BUTTON_Y,
                      -1,                                 -1,
                      SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                      SDL_CONTROLLER_BUTTON_BACK,         SDL_CONTROLLER_BUTTON_START};
    return map;
}

ControlMap Controls = MakeDefaultControlMap();


// The entry of the map that sets `bit`, or -1 for anything but a single bit of the mask.
int BitIndex(int bit)
{
    for (int index = 0; index < ControlBitCount; ++index)
        if (bit == 1 << index) return index;
    return -1;
}

} // namespace

ControlMap DefaultControlMap() { return MakeDefaultControlMap(); }

void SetControlMap(const ControlMap& map) { Controls = map; }

const ControlMap& CurrentControlMap() { return Controls; }

// A few keys share a name with another ("Return" is two keys); only the one
// the name leads back to keeps it, so a key saved by name is the key read back.
std::string KeyName(int key)
{
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return {};
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
    return SDL_GetScancodeFromName(name) == key ? name : "";
}

int KeyFromName(const std::string& name)
{
    if (name.empty()) return -1;
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    return key == SDL_SCANCODE_UNKNOWN ? -1 : static_cast<int>(key);
}

std::string KeyboardKeyLabel(int bit)
{
    const int index = BitIndex(bit);
    return index < 0 ? std::string() : KeyName(Controls.keys[static_cast<size_t>(index)]);
}

std::string ControllerButtonLabel(int bit)
{
    const int index = BitIndex(bit);
    return index < 0 ? std::string() : PadButtonName(Controls.padButtons[static_cast<size_t>(index)]);
}
