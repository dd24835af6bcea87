// The headless backend's controllers: SDL's virtual joysticks, so every path a
// real controller takes (mapping, events, rumble) runs without hardware.
//
// A controller of a family carries a real maker's vendor and product ids, so
// SDL reports the type it would for that maker's pad. The unmapped one carries
// ids SDL has no mapping for: it becomes a controller only through a mapping file.
#include "platform/platform_state.h"

namespace {

struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    int deviceIndex = -1;
};

VirtualPad Pad;

// The names stay clear of "Xbox": SDL gives a pad it has no mapping for but
// whose name says Xbox the XInput layout, which is not this pad's.
struct FamilyIds {
    ControllerFamily family;
    Uint16 vendor;
    Uint16 product;
    const char* name;
};

constexpr FamilyIds Families[] = {
    {ControllerFamily::Xbox, 0x045e, 0x02ea, "Tessaroon virtual pad (Microsoft ids)"},
    {ControllerFamily::PlayStation, 0x054c, 0x09cc, "Tessaroon virtual pad (Sony ids)"},
    {ControllerFamily::Nintendo, 0x057e, 0x2009, "Tessaroon virtual pad (Nintendo ids)"},
};

// pid.codes' test range: no controller SDL knows has it.
constexpr Uint16 UnmappedVendor = 0x1209;
constexpr Uint16 UnmappedProduct = 0x7e55;
constexpr const char* UnmappedName = "Tessaroon virtual unmapped controller";

// The pad has motors: SDL then passes rumbles on to it (and counts them).
int TakeRumble(void*, Uint16, Uint16) { return 0; }

int Attach(SDL_JoystickType type, Uint16 vendor, Uint16 product, const char* name)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = name;
    desc.Rumble = TakeRumble;
    return SDL_JoystickAttachVirtualEx(&desc);
}

} // namespace

void AttachVirtualControllers(const PlatformConfig& config)
{
    Pad = VirtualPad{};
    int index = -1;
    if (config.virtualController) {
        for (const FamilyIds& ids : Families)
            if (ids.family == *config.virtualController)
                index = Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, ids.vendor, ids.product, ids.name);
    } else if (config.virtualUnmappedController) {
        index = Attach(SDL_JOYSTICK_TYPE_UNKNOWN, UnmappedVendor, UnmappedProduct, UnmappedName);
    }
    if (index < 0) return;
    // Opened as a joystick of its own, so its buttons can be set however the
    // game opens it.
    Pad.deviceIndex = index;
    Pad.joystick = SDL_JoystickOpen(index);
}

void DetachVirtualControllers()
{
    if (Pad.joystick != nullptr) SDL_JoystickClose(Pad.joystick);
    if (Pad.deviceIndex >= 0) SDL_JoystickDetachVirtual(Pad.deviceIndex);
    Pad = VirtualPad{};
}

bool VirtualControllerAttached() { return Pad.joystick != nullptr; }

bool SetScriptedPadButtons(unsigned buttons)
{
    if (Pad.joystick == nullptr) return false;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        SDL_JoystickSetVirtualButton(Pad.joystick, button, static_cast<Uint8>((buttons >> button) & 1u));
    return true;
}
