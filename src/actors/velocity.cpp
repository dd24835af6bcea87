/*
 * Turns a speed and a direction into whole pixels per frame. VelocityFromAngle passes the player's
 * position plus its half sizes and the platform's random to VelocityFromAngleTowards, which does
 * the arithmetic on its arguments alone.
 */
#include "actors/velocity.h"

#include <cmath>
#include <numbers>

#include "actors/player.h"
#include "platform/platform.h"

namespace {

// Half away from zero, as the game's velocities have always been rounded.
int RoundAway(double value) { return static_cast<int>(std::round(value)); }

}  // namespace

Velocity VelocityFromAngleTowards(int speed, int direction, int facing, int fromX, int fromY, int targetX,
                                  int targetY, int (*spread)(int))
{
    double angle = 0.0;
    double sign = 1.0;
    if (direction >= DirectionAimed && direction <= DirectionAimed + 4) {
        angle = std::atan2(static_cast<double>(targetY - fromY), static_cast<double>(targetX - fromX));
    } else {
        // Facing mirrors only the horizontal part: speed 10 at 60 degrees gives (5, 9) facing
        // right and (-5, 9) otherwise. Aimed angles already point the right way, so their sign
        // stays 1.
        angle = direction * std::numbers::pi / 180.0;
        sign = facing == 1 ? 1.0 : -1.0;
    }
    if (direction > DirectionAimed && direction <= DirectionAimed + 4) {
        // For 1001 the width is 45 and its integer half 22, so the aim shifts by -22 to +23
        // degrees.
        int width = (direction - DirectionAimed) * 45;
        angle += (spread(width) - width / 2) * std::numbers::pi / 180.0;
    }
    return {RoundAway(std::cos(angle) * speed * sign), RoundAway(std::sin(angle) * speed)};
}

namespace {

int PlatformSpread(int width) { return RandomUpTo(width); }

}  // namespace

Velocity VelocityFromAngle(int speed, int direction, int facing, int fromX, int fromY)
{
    const Actor& player = GamePlayer.actor;
    return VelocityFromAngleTowards(speed, direction, facing, fromX, fromY, player.x + PlayerDef.halfWidth,
                                    player.y + PlayerDef.halfHeight, PlatformSpread);
}
