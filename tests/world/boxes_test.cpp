// Placing mask rectangles for facings and orientations, actor boxes and the
// side test.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "support/bmp_writer.h"

#include "support/stage_test.h"
#include "world/boxes.h"
#include "world/map.h"

namespace {

using BoxTest = StageTest;

TEST_F(BoxTest, PlacesARectangleForEveryOrientation)
{
    // A 40 x 20 picture; the rectangle sits in its top-left part.
    const Rectangle r{2, 3, 10, 8};
    struct Case {
        int orientation;
        bool mirror;
        Rectangle expected;
    };
    const Case cases[] = {
        {0, false, {2, 3, 10, 8}},
        {0, true, {30, 3, 38, 8}},
        {1, false, {12, 2, 17, 10}},   // (H - b, l, H - t, r)
        {2, false, {30, 12, 38, 17}},  // (W - r, H - b, W - l, H - t)
        {3, false, {3, 30, 8, 38}},    // (t, W - r, b, W - l)
        {4, false, {30, 3, 38, 8}},
        // Turned and mirrored: mirrored first and turned about the centre after, as drawn.
        {5, false, {22, 20, 27, 28}},
        {6, false, {2, 12, 10, 17}},
        {7, false, {13, -8, 18, 0}},
        // An extra mirror on a turn takes the unturned left and right.
        {1, true, {30, 2, 38, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceRectangle(r, c.mirror, c.orientation, 40, 20, 0, 0), c.expected) << c.orientation;
    }
    ScrollX = 100;
    ScrollY = 50;
    EXPECT_EQ(PlaceRectangle(r, false, 0, 40, 20, 300, 70), (Rectangle{202, 23, 210, 28}));
}

TEST_F(BoxTest, MirroredTurnsCoverWhatIsDrawn)
{
    // A 40 x 20 picture, black but for a red block; drawn the way stage objects are.
    const Rectangle block{2, 3, 10, 8};
    ASSERT_TRUE(WriteBmp("object.bmp", 40, 20, [&](int x, int y) {
        return x >= block.left && x < block.right && y >= block.top && y < block.bottom ? Rgb{255, 0, 0} : Rgb{};
    }));
    const int picture = LoadPicture("object.bmp");
    for (int orientation : {4, 5, 6, 7}) {
        DrawAndPresent([&] {
            DrawPictureTurned(200 + 20, 100 + 10, 1.0, (orientation % 4) * std::acos(-1.0) / 2, picture, true, true);
        });
        const Rectangle box = PlaceRectangle(block, false, orientation, 40, 20, 200, 100);
        int inside = 0;
        int red = 0;
        for (int y = 60; y < 160; ++y) {
            for (int x = 160; x < 280; ++x) {
                const bool isRed = PixelColour(x, y) == 0xFF0000u;
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                red += isRed;
                inside += isRed && inBox;
            }
        }
        EXPECT_EQ(red, 8 * 5) << orientation;
        EXPECT_EQ(inside, red) << orientation;
    }
}

TEST_F(BoxTest, ActorBoxesFollowFacingAndFrameOffset)
{
    ActorDef def = BoxActor(64, 80, {4, 4, 60, 80}, 1);
    def.motions[0].hitBoxes = {{10, 20, 30, 40}};
    def.motions[0].frameOffsetX = 8;
    def.motions[0].frameOffsetY = 6;
    Actor actor;
    actor.x = 100;
    actor.y = 50;
    actor.facing = FacingRight;
    EXPECT_EQ(ActorBox(def, BoxHit, actor), (Rectangle{126, 76, 146, 96}));
    actor.facing = FacingLeft;
    EXPECT_EQ(ActorBox(def, BoxHit, actor), (Rectangle{118, 76, 138, 96}));
    // The body box is never mirrored.
    actor.facing = FacingRight;
    EXPECT_EQ(ActorBox(def, BoxBody, actor), (Rectangle{104, 54, 160, 130}));
    // No attack boxes, or a frame beyond the list: nothing.
    EXPECT_TRUE(IsEmpty(ActorBox(def, BoxAttack, actor)));
    actor.frameIndex = 3;
    EXPECT_TRUE(IsEmpty(ActorBox(def, BoxHit, actor)));
}

TEST(OverlapSide, TellsWhichEdgesTheOtherRectangleReaches)
{
    const Rectangle a{10, 10, 50, 50};
    struct Case {
        const char* name;
        int facing;
        Rectangle b;
        int expected;
    };
    const Case cases[] = {
        {"apart", 1, {60, 10, 70, 50}, 0},
        {"touching edges only", 1, {50, 10, 70, 50}, 0},
        {"left edge", 1, {0, 20, 20, 30}, 4},
        {"left edge, full height", 1, {0, 0, 20, 60}, 4 + 2 + 1},
        {"right edge and bottom", 0, {40, 40, 70, 70}, 8 + 2},
        {"inside", 0, {20, 20, 30, 30}, 0 + 0},
        {"full width, attacker facing right", 1, {0, 20, 60, 30}, 4},
        {"full width, attacker facing left", 0, {0, 20, 60, 30}, 8},
        {"empty rectangle", 1, {20, 20, 20, 30}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OverlapSide(c.facing, a, c.b), c.expected) << c.name;
}

} // namespace
