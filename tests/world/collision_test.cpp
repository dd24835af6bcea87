// Map and object collision: floors, ceilings, walls, slopes, low posture and
// riding moving stage objects.
#include <gtest/gtest.h>

#include "actors/map_collision.h"
#include "actors/stage_objects.h"
#include "support/stage_test.h"
#include "world/map.h"
#include "world/motion.h"

namespace {

class CollisionTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        MakeOpenStage(20, 15);
        def = BoxActor(32, 64, {0, 0, 32, 64}, 2);
    }
    void SetTile(int column, int row, int tile) { Stage.mainLayer[column][row] = tile; }
    int Collide(int& pushX, int& pushY) { return MapCollision(def, actor, pushX, pushY); }

    ActorDef def;
    Actor actor;
};

TEST_F(CollisionTest, AFallEndsStandingExactlyOnTheTile)
{
    SetTile(2, 10, 1);  // top at y = 320
    actor.x = 64;
    actor.y = 320 - 3 - 64;  // feet 3 pixels above the tile
    actor.moveY = 7;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), ContactFloor);
    EXPECT_EQ(pushY, 4);
    EXPECT_EQ(pushX, 0);
    ApplyMovement(actor, pushX, pushY);
    EXPECT_EQ(actor.y + 64, 320);
    // Standing there, the next frame's fall is pushed back entirely.
    actor.moveY = 7;
    EXPECT_EQ(Collide(pushX, pushY), ContactFloor);
    EXPECT_EQ(pushY, 7);
}

TEST_F(CollisionTest, RisingIntoATileIsACeiling)
{
    SetTile(2, 5, 1);  // bottom at y = 192
    actor.x = 64;
    actor.y = 196;
    actor.moveY = -10;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), ContactCeiling);
    EXPECT_EQ(pushY, -6);
    ApplyMovement(actor, pushX, pushY);
    EXPECT_EQ(actor.y, 192);
}

TEST_F(CollisionTest, WallsStopTheBodyAtTheTileSide)
{
    struct Case {
        const char* name;
        int x, moveX, flags, pushX, endX;
    };
    SetTile(5, 8, 1);  // x 160..192, y 256..288
    SetTile(5, 9, 1);
    const Case cases[] = {
        {"walking right", 126, 5, ContactWallRight, 3, 128},
        {"walking left", 194, -5, ContactWallLeft, -3, 192},
        {"clear of it", 100, 5, 0, 0, 105},
    };
    for (const Case& c : cases) {
        actor = Actor{};
        actor.x = c.x;
        actor.y = 250;
        actor.moveX = c.moveX;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), c.flags) << c.name;
        EXPECT_EQ(pushX, c.pushX) << c.name;
        ApplyMovement(actor, pushX, pushY);
        EXPECT_EQ(actor.x, c.endX) << c.name;
    }
}

TEST_F(CollisionTest, LowPostureOnlyMeetsWallsWithTheLowerHalf)
{
    SetTile(5, 8, 1);  // beside the upper half of a body at y 256..320
    def.motions[1].motionFlags = MotionLowPosture;
    for (int motion : {0, 1}) {
        actor = Actor{};
        actor.currentMotion = motion;
        actor.x = 126;
        actor.y = 256;
        actor.moveX = 5;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), motion == 1 ? 0 : ContactWallRight) << motion;
    }
    SetTile(5, 9, 1);  // now beside the lower half too
    actor.currentMotion = 1;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), ContactWallRight);
}

TEST_F(CollisionTest, SlopesRaiseTheTopUnderTheLeadingFoot)
{
    struct Case {
        const char* name;
        int tile;
        int reach;  // how far the vertical probe's leading edge reaches into the cell
        int top;    // expected surface, cell-relative
    };
    const Case cases[] = {
        {"rising, 1 in", 2, 1, 30},
        {"rising, 10 in", 2, 10, 21},
        {"rising, at its right edge", 2, 31, 0},
        {"rising, beyond the cell", 2, 40, 0},
        {"falling, 12 in", 3, 12, 12},
    };
    for (const Case& c : cases) {
        MakeOpenStage(20, 15);
        // Tile 2 rises to the right from its bottom row; tile 3 falls to the right from its top.
        Stage.tileCollision.push_back({0, 31, 32, 32, 1.0});
        Stage.tileCollision.push_back({0, 0, 32, 32, -1.0});
        SetTile(5, 10, c.tile);  // cell x 160..192, y 320..352
        actor = Actor{};
        // The vertical probe is the body less 10 on each side: (x + 10, x + 22).
        actor.x = c.tile == 2 ? 160 + c.reach - 22 : 160 + c.reach - 10;
        const int surface = 320 + c.top;
        actor.y = surface - 2 - 64;
        actor.moveY = 7;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), ContactFloor) << c.name;
        ApplyMovement(actor, pushX, pushY);
        EXPECT_EQ(actor.y + 64, surface) << c.name;
    }
}

// Two tiles pushing one axis in opposite directions: a later contact takes
// over when the push found so far is smaller than the later one's depth. A
// positive push thus holds against a shallower opposite contact, while a
// negative one gives way to any later contact.
TEST_F(CollisionTest, OppositePushesOnOneAxisFollowTheOrderAndTheDepth)
{
    struct Tile {
        int column, row, top, bottom;  // top and bottom inside the cell
    };
    struct Case {
        const char* name;
        int x;
        Tile first, second;  // in the order the tiles are visited
        int pushY;
    };
    // The body is 32 x 64 at y 200: its vertical probe reaches y 200..264, and
    // x + 10 .. x + 22, which spans columns 3 and 4 from x 112 on.
    const Case cases[] = {
        {"a ceiling 3 deep, then a floor 2 deep: the floor", 100, {3, 6, 0, 11}, {3, 8, 6, 32}, 2},
        {"a floor 2 deep, then a ceiling 4 deep: the ceiling", 112, {3, 8, 6, 32}, {4, 6, 0, 12}, -4},
        {"a floor 5 deep, then a ceiling 3 deep: the floor", 112, {3, 8, 3, 32}, {4, 6, 0, 11}, 5},
    };
    for (const Case& c : cases) {
        MakeOpenStage(20, 15);
        for (const Tile& t : {c.first, c.second}) {
            SetTile(t.column, t.row, static_cast<int>(Stage.tileCollision.size()));
            Stage.tileCollision.push_back({0, t.top, 32, t.bottom, 0.0});
        }
        actor = Actor{};
        actor.x = c.x;
        actor.y = 200;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), ContactFloor | ContactCeiling) << c.name;
        EXPECT_EQ(pushY, c.pushY) << c.name;
        EXPECT_EQ(pushX, 0) << c.name;
    }
}

class ObjectRideTest : public CollisionTest {
protected:
    void SetUp() override
    {
        CollisionTest::SetUp();
        GimmickDef lift;
        lift.obstacleBox = {0, 0, 96, 16};
        lift.halfWidth = 48;
        lift.halfHeight = 8;
        GimmickKinds = {lift};
        GimmickMoveDef pattern;
        pattern.stepMoves = {{2, 0}};
        pattern.stepFrames = {60};
        pattern.stepTypes = {0};
        pattern.startMode = 1;
        GimmickMoves = {pattern};
        Gimmick gimmick;
        gimmick.x = 100;
        gimmick.y = 300;
        Gimmicks = {gimmick};
        actor.x = 110;
        actor.y = 300 - 64;
        actor.moveY = 7;
    }
};

TEST_F(ObjectRideTest, ThePlayerRidesAndStartsAnObjectThatWaitsToBeStoodOn)
{
    def.enemySide = 0;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), ContactFloor);
    ApplyMovement(actor, pushX, pushY);
    EXPECT_EQ(actor.x, 112);  // carried 2 to the right without input
    EXPECT_EQ(actor.y, 236);
    EXPECT_EQ(Gimmicks[0].state, GimmickMoving);
}

TEST_F(ObjectRideTest, AnEnemyRidesButDoesNotStartIt)
{
    def.enemySide = 1;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), ContactFloor);
    ApplyMovement(actor, pushX, pushY);
    EXPECT_EQ(actor.x, 112);
    EXPECT_EQ(Gimmicks[0].state, GimmickWaiting);
}

TEST_F(ObjectRideTest, ObjectsInStateTwoAreNotSolid)
{
    Gimmicks[0].state = 2;
    int pushX = 0, pushY = 0;
    EXPECT_EQ(Collide(pushX, pushY), 0);
    EXPECT_EQ(pushX, 0);
}

// A rider moves with the lift by exactly the lift's step, up or down as well
// as sideways.
TEST_F(ObjectRideTest, ARiderMovesByExactlyTheLiftsStep)
{
    const StepMove steps[] = {{0, -3}, {0, 4}, {-2, 5}};
    for (const StepMove& step : steps) {
        GimmickMoves[0].stepMoves = {step};
        actor.x = 110;
        actor.y = 300 - 64;
        actor.moveY = 7;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), ContactFloor) << step.dx << " " << step.dy;
        ApplyMovement(actor, pushX, pushY);
        EXPECT_EQ(actor.x, 110 + step.dx) << step.dx << " " << step.dy;
        EXPECT_EQ(actor.y, 300 - 64 + step.dy) << step.dx << " " << step.dy;
    }
}

// Only standing on an object carries: walking into its side or rising into
// it from below meets it without being dragged along, and does not start it.
TEST_F(ObjectRideTest, OnlyAFloorContactCarries)
{
    struct Case {
        const char* name;
        int x, y, moveX, moveY;
        int flags, pushX, pushY;
    };
    // The lift covers x 100..196, y 300..316 and steps by (2, -3).
    const Case cases[] = {
        {"walking into its side", 66, 280, 5, 0, ContactWallRight, 3, 0},
        {"rising into it from below", 110, 318, 0, -4, ContactCeiling, 0, -2},
    };
    def.enemySide = 0;
    GimmickMoves[0].stepMoves = {{2, -3}};
    for (const Case& c : cases) {
        actor = Actor{};
        actor.x = c.x;
        actor.y = c.y;
        actor.moveX = c.moveX;
        actor.moveY = c.moveY;
        int pushX = 0, pushY = 0;
        EXPECT_EQ(Collide(pushX, pushY), c.flags) << c.name;
        EXPECT_EQ(pushX, c.pushX) << c.name;
        EXPECT_EQ(pushY, c.pushY) << c.name;
        EXPECT_EQ(Gimmicks[0].state, GimmickWaiting) << c.name;
    }
}

} // namespace
