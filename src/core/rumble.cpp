#include "core/rumble.h"

#include <algorithm>

#include "core/settings_file.h"
#include "platform/platform.h"

namespace {

struct RumbleShape {
    int strength;  // at full setting, 0..65535
    int ms;
};

// A hit is a short knock; a boss's fall and the player's loss are felt longer.
RumbleShape ShapeOf(RumbleCause cause)
{
    switch (cause) {
    case RumbleCause::PlayerHurt: return {0xa000, 150};
    case RumbleCause::BossHit: return {0x6000, 100};
    case RumbleCause::BossFall: return {0xffff, 600};
    case RumbleCause::PlayerDown: return {0xffff, 900};
    }
    return {0, 0};
}

} // namespace

int RumbleStrength(RumbleCause cause, int level)
{
    return ShapeOf(cause).strength * std::clamp(level, 0, 10) / 10;
}

int RumbleMs(RumbleCause cause) { return ShapeOf(cause).ms; }

void Rumble(RumbleCause cause)
{
    const int strength = RumbleStrength(cause, Settings.rumbleLevel);
    if (strength > 0) RumbleController(strength, RumbleMs(cause));
}
