// Velocity from an angle: degrees with the facing's sign, aimed at a target
// point, the random spread around the aim, and rounding half away from zero.
#include <gtest/gtest.h>

#include "actors/velocity.h"

namespace {

int LastSpreadWidth = -1;
int SpreadLowest(int width)
{
    LastSpreadWidth = width;
    return 0;
}
int SpreadHighest(int width)
{
    LastSpreadWidth = width;
    return width;
}

TEST(VelocityFromAngle, DegreesAimsSpreadAndRounding)
{
    struct Case {
        int speed;
        int direction;
        int facing;
        int targetX;  // from (0, 0)
        int targetY;
        int (*spread)(int);
        int vx;
        int vy;
        int spreadWidth;  // what the spread was asked for; -1 none
    };
    const Case cases[] = {
        {10, 30, 1, 0, 0, SpreadLowest, 9, 5, -1},      // forwards and down, facing right
        {10, 30, 0, 0, 0, SpreadLowest, -9, 5, -1},     // facing left mirrors x only
        {4, 135, 1, 0, 0, SpreadLowest, -3, 3, -1},     // backwards and down
        {4, 315, 0, 0, 0, SpreadLowest, -3, -3, -1},    // forwards and up, facing left
        {3, 60, 1, 0, 0, SpreadLowest, 2, 3, -1},       // 1.5 rounds away from zero
        {3, 60, 0, 0, 0, SpreadLowest, -2, 3, -1},      // and so does -1.5
        {10, 1000, 0, 30, 40, SpreadLowest, 6, 8, -1},  // aimed: the facing plays no part
        {10, 1000, 1, -30, -40, SpreadLowest, -6, -8, -1},
        {10, 1002, 1, 10, 0, SpreadHighest, 7, 7, 90},  // aim + 90 / 2
        {10, 1002, 1, 10, 0, SpreadLowest, 7, -7, 90},  // aim - 90 / 2
        {10, 1001, 1, 10, 0, SpreadLowest, 9, -4, 45},  // 45 / 2 is 22
        {10, 1004, 1, 0, 10, SpreadHighest, -10, 0, 180},
    };
    for (const Case& c : cases) {
        LastSpreadWidth = -1;
        const Velocity v = VelocityFromAngleTowards(c.speed, c.direction, c.facing, 0, 0, c.targetX, c.targetY,
                                                    c.spread);
        EXPECT_EQ(v.vx, c.vx) << c.direction << " facing " << c.facing;
        EXPECT_EQ(v.vy, c.vy) << c.direction << " facing " << c.facing;
        EXPECT_EQ(LastSpreadWidth, c.spreadWidth) << c.direction;
    }
}

}  // namespace
