// Velocity from an angle: how flying enemies and effects turn a speed and a
// direction into pixels per frame, aimed at the player for directions 1000 to
// 1004 (the last four with a random spread).
#pragma once

struct Velocity {
    int vx = 0;
    int vy = 0;
};

// Directions in degrees (0 forwards, 90 down), or 1000 (aimed) and 1001..1004
// (aimed with a spread of 45, 90, 135, 180 degrees).
constexpr int DirectionAimed = 1000;

// From (fromX, fromY) towards (targetX, targetY) when aimed; `facing` 1 is
// right. `spread(g)` gives random(0 ... g).
Velocity VelocityFromAngleTowards(int speed, int direction, int facing, int fromX, int fromY, int targetX,
                                  int targetY, int (*spread)(int));

// The same aimed at the player's reference point, with the platform's random.
Velocity VelocityFromAngle(int speed, int direction, int facing, int fromX, int fromY);
