// Which maker's way of printing the buttons the open controller follows.
#include "platform/platform_state.h"

namespace {

constexpr Uint16 SonyVendor = 0x054c;
constexpr Uint16 NintendoVendor = 0x057e;

// SDL knows the common pads by their ids; a pad it knows only through a
// mapping (or a virtual one) still carries its maker's vendor id.
ControllerFamily FamilyOfVendor(Uint16 vendor)
{
    if (vendor == SonyVendor) return ControllerFamily::PlayStation;
    if (vendor == NintendoVendor) return ControllerFamily::Nintendo;
    return ControllerFamily::Xbox;
}

} // namespace

ControllerFamily CurrentControllerFamily()
{
    SDL_GameController* pad = Platform.started ? OpenController() : nullptr;
    if (pad == nullptr) return ControllerFamily::Xbox;
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return ControllerFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return ControllerFamily::Nintendo;
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return ControllerFamily::Xbox;
    default: return FamilyOfVendor(SDL_GameControllerGetVendor(pad));
    }
}
