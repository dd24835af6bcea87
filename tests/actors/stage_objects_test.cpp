// Moving stage objects: start modes, steps, end modes, reset and the states
// in which they stand still, and their touch damage.
#include "support/action_world.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "stage/sequences.h"
#include "world/action_state.h"
#include "actors/stage_objects.h"
#include "core/clock.h"
#include "stage/action_flow.h"
#include "world/map.h"

namespace {

class StageObjects : public ActionWorld {
protected:
    // One kind of a 64 x 16 plank whose damage box is its whole area.
    void SetUp() override
    {
        // The base set-up runs first, so the single plank kind below is what the tests find in
        // GimmickKinds.
        ActionWorld::SetUp();
        GimmickDef plank;
        plank.pictureHandle = -1;
        plank.damage = 8;
        plank.halfWidth = 32;
        plank.halfHeight = 8;
        plank.obstacleBox = {0, 0, 64, 16};
        plank.damageBox = {0, 0, 64, 16};
        GimmickKinds = {plank};
    }
    // A pattern of steps {dx, frames, type}.
    void AddPattern(std::vector<std::array<int, 3>> steps, int endMode, int startMode)
    {
        // The three step lists are parallel: entry i of each describes step i, so they have to
        // grow together.
        GimmickMoveDef pattern;
        for (auto [dx, frames, type] : steps) {
            pattern.stepMoves.push_back({dx, 0});
            pattern.stepFrames.push_back(frames);
            pattern.stepTypes.push_back(type);
        }
        pattern.endMode = endMode;
        pattern.startMode = startMode;
        GimmickMoves.push_back(pattern);
        ObjectPlacement placement;
        // The pattern has just been appended, so its index is the size less one. Tests that call
        // this more than once must clear both lists first if they want to read their object at
        // Gimmicks[0].
        placement.movePattern = static_cast<int>(GimmickMoves.size()) - 1;
        placement.tileX = 10;
        placement.tileY = 5;
        CreateStageGimmicks({placement});
    }
    // Each pass advances the clock before the objects, so one count stands for one frame of the
    // game.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Tick();
            UpdateGimmicks();
        }
    }
};

// Tiles are 32 pixels, so tile (10, 5) is (320, 160). The first frame only turns waiting into
// moving; the three after it add 2 each, which gives 326.
TEST_F(StageObjects, CreatedWaitingAtTheirTile)
{
    AddPattern({{2, 10, 0}}, 0, 0);
    ASSERT_EQ(Gimmicks.size(), 1u);
    EXPECT_EQ(Gimmicks[0].x, 320);
    EXPECT_EQ(Gimmicks[0].y, 160);
    EXPECT_EQ(Gimmicks[0].state, GimmickWaiting);
    Frames(1);
    EXPECT_EQ(Gimmicks[0].x, 320);  // starts moving from the next frame
    Frames(3);
    EXPECT_EQ(Gimmicks[0].x, 326);
}

// With start mode 1 no number of frames sets the object off. Once the state is set by hand there
// is no start frame to spend, so all 5 frames move it: 320 + 5 * 2 = 330.
TEST_F(StageObjects, StartOnSteppingWaitsUntilStarted)
{
    AddPattern({{2, 10, 0}}, 0, 1);
    Frames(30);
    EXPECT_EQ(Gimmicks[0].x, 320);
    Gimmicks[0].state = GimmickMoving;  // what the player's landing does
    Frames(5);
    EXPECT_EQ(Gimmicks[0].x, 330);
}

// One pass through the steps takes 5 moving frames and ends at 320 + 6 - 2 = 324, so the sixth
// shows the end mode. Mode 0 begins the steps again from there (326), mode 1 is back at its
// starting place with step 0, and mode 2 goes on with the last step (323).
TEST_F(StageObjects, EndModes)
{
    struct Case {
        int endMode;
        int x;
        int step;
        int state;
    };
    // Steps: +2 for 3 frames, then -1 for 2 frames; 6 moving frames after the start frame.
    for (Case c : std::vector<Case>{{0, 320 + 6 - 2 + 2, 0, GimmickMoving},
                                    {1, 320, 0, GimmickMoving},
                                    {2, 320 + 6 - 2 - 1, 1, GimmickMoving}}) {
        // Without clearing both lists, Gimmicks[0] would still be the object of the case before.
        Gimmicks.clear();
        GimmickMoves.clear();
        AddPattern({{2, 3, 0}, {-1, 2, 0}}, c.endMode, 0);
        Frames(7);
        EXPECT_EQ(Gimmicks[0].x, c.x) << c.endMode;
        EXPECT_EQ(Gimmicks[0].step, c.step) << c.endMode;
        EXPECT_EQ(Gimmicks[0].state, c.state) << c.endMode;
    }
}

TEST_F(StageObjects, ShakeLeavesItInPlace)
{
    AddPattern({{0, 30, 1}, {0, 1000, 2}}, 2, 0);
    // The start frame is spent here so that the 30 recorded heights cover exactly the 30 frames of
    // the shaking step.
    Frames(1);
    std::vector<int> heights;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        heights.push_back(Gimmicks[0].y);
    }
    EXPECT_EQ(Gimmicks[0].y, 160);
    EXPECT_NE(heights[0], heights[1]);
    // A height must be 160 itself or exactly 2 away from it: 162 gives 2 == 2, while 161 would
    // give 1 == 2 and fail.
    for (int y : heights) EXPECT_EQ(std::abs(y - 160), 2 * (y != 160));
}

TEST_F(StageObjects, StandStillOutsidePlayAndPlayerDown)
{
    AddPattern({{2, 100, 0}}, 0, 0);
    // In these states even the change from waiting to moving is held back. That is why the 3
    // frames in PlayerDown still include a start frame and move the object only twice, to 324.
    for (int state : {Ready, EventControl, BossDefeated, StageResults}) {
        ActionState = state;
        Frames(5);
        EXPECT_EQ(Gimmicks[0].x, 320) << state;
        EXPECT_EQ(Gimmicks[0].state, GimmickWaiting) << state;
    }
    ActionState = PlayerDown;
    Frames(3);
    EXPECT_EQ(Gimmicks[0].x, 324);
}

// Ten frames bring the object to 338. The reset must also clear the step and its frame count, or
// the pattern would resume partway through from the home position.
TEST_F(StageObjects, ResetSendsEveryObjectHome)
{
    AddPattern({{2, 100, 0}}, 0, 0);
    Frames(10);
    ResetGimmicks();
    EXPECT_EQ(Gimmicks[0].x, 320);
    EXPECT_EQ(Gimmicks[0].step, 0);
    EXPECT_EQ(Gimmicks[0].stepFrames, 0);
    EXPECT_EQ(Gimmicks[0].state, GimmickWaiting);
}

TEST_F(StageObjects, TouchHurtsInPlayUnlessBlinkingOrFarAway)
{
    // The step has no movement, so the object stays where each case puts it.
    AddPattern({{0, 100, 2}}, 0, 0);
    struct Case {
        int objectX;
        int blink;
        bool hurts;
    };
    for (Case c : std::vector<Case>{{300, 0, true}, {300, 3, false}, {300 + 2000, 0, false}}) {
        Gimmicks[0].x = c.objectX;
        Gimmicks[0].y = FloorY - 40;
        PlacePlayer(310, FloorY - 64);
        GamePlayer.actor.life = 30;
        GamePlayer.actor.blinkTimer = c.blink;
        Frames(1);
        // The plank's damage of 8 costs 4 life here, so 26 marks a hit. The first case is hit in
        // the same frame in which the object leaves its waiting state.
        EXPECT_EQ(GamePlayer.actor.life == 26, c.hurts) << c.objectX << " " << c.blink;
    }
}

// After a lost life the Ready display starts the stage over from the
// checkpoint: nothing that lived is left, and every object is back home.
TEST_F(StageObjects, ReadyAfterALostLifeClearsTheLivingAndSendsObjectsHome)
{
    AddPattern({{2, 100, 0}}, 0, 0);
    Frames(10);
    // Makes sure the object really has left its tile; otherwise the checks for its return would
    // pass without any reset.
    ASSERT_NE(Gimmicks[0].x, 320);
    AddEnemy(AddEnemyKind(BoxActor(32, 32, 1)), 100, 100);
    Effects.push_back(Effect{});
    Items.push_back(Item{0, 50, 50});
    ActionState = Ready;
    Tick();
    RunReady();
    EXPECT_TRUE(Enemies.empty());
    EXPECT_TRUE(Effects.empty());
    EXPECT_TRUE(Items.empty());
    EXPECT_EQ(Gimmicks[0].x, 320);
    EXPECT_EQ(Gimmicks[0].y, 160);
    EXPECT_EQ(Gimmicks[0].state, GimmickWaiting);
}

}  // namespace
