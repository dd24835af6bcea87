// Shaking the open controller through SDL's controller rumble. The triggers'
// own motors are left alone: few pads have them, and a shake of the whole pad
// says what the game means.
#include "platform/platform_state.h"

#include <algorithm>

namespace {

RumbleNews Taken;

} // namespace

void RumbleController(int strength, int ms)
{
    SDL_GameController* pad = Platform.started ? OpenController() : nullptr;
    if (pad == nullptr || strength <= 0 || ms <= 0 || SDL_GameControllerHasRumble(pad) == SDL_FALSE) return;
    const auto motor = static_cast<Uint16>(std::min(strength, 0xffff));
    if (SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(ms)) != 0) return;
    Taken.count += 1;
    Taken.lastStrength = motor;
}

RumbleNews RumblesTaken() { return Taken; }

void ForgetRumbles() { Taken = RumbleNews{}; }
