// The motion engine: frame timing, frame events, stun and armour, blinking,
// and the player's rise-and-fall movement.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "actors/effects.h"
#include "actors/motion_step.h"
#include "core/clock.h"
#include "core/resource_registry.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "support/stage_test.h"
#include "support/bmp_writer.h"
#include "support/wav_writer.h"
#include "world/motion.h"

namespace {

// Steps a two-motion actor directly, without a map or a stage loop. The actor is parked in motion
// 1, so a test's first step of motion 0 counts as a start. Tests that need it already running set
// motion 0 themselves.
class MotionTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        def = BoxActor(32, 32, {0, 0, 32, 32}, 2);
        actor.currentMotion = 1;  // so that stepping motion 0 starts it
        // One default kind, so that frame events naming effect 0 have a definition to use.
        EffectKinds = {EffectDef{}};
    }
    // Gives motion 0 one frame per entry and keeps the per-frame lists the same length. The
    // handles become -1, so tests that check pixels must set their pictures after this call.
    void SetFrames(std::vector<int32_t> times)
    {
        MotionDef& motion = def.motions[0];
        motion.frameTimes = times;
        motion.frameHandles.assign(times.size(), -1);
        motion.moveSteps.assign(times.size(), MoveStep{});
    }
    // (frame index, finished) after each of `steps` steps of motion 0.
    std::vector<std::pair<int, bool>> Run(int steps)
    {
        std::vector<std::pair<int, bool>> shown;
        for (int i = 0; i < steps; ++i) {
            const bool finished = StepMotion(0, def, actor);
            shown.emplace_back(actor.frameIndex, finished);
        }
        return shown;
    }

    ActorDef def;
    Actor actor;
};

using Shown = std::vector<std::pair<int, bool>>;

TEST_F(MotionTest, FramesLastTheirDurationAndTheWrapReportsFinished)
{
    // The starting step counts towards frame 0: it shows for steps 1 to 3, frame 1 for steps 4 and
    // 5, and step 6 wraps to 0 and reports finished. That step is again the first of three.
    SetFrames({3, 2});
    EXPECT_EQ(Run(8), (Shown{{0, false}, {0, false}, {0, false}, {1, false}, {1, false}, {0, true}, {0, false},
                             {0, false}}));
    EXPECT_EQ(actor.currentMotion, 0);
}

TEST_F(MotionTest, ADurationOfZeroLastsOneFrame)
{
    SetFrames({0, 0});
    EXPECT_EQ(Run(4), (Shown{{0, false}, {1, false}, {0, true}, {1, false}}));
}

TEST_F(MotionTest, FrameEventsFireWhenTheirFrameIsReachedButFrameZeroOnlyOnStart)
{
    SetFrames({1, 1, 1});
    // The second number is the frame. Nothing here removes effects, so the size is a running
    // total: 1 at the start, 2 at frame 2, unchanged by the wrap, and 3 at the next frame 2.
    def.motions[0].effects = {{0, 0, 0, 0}, {0, 2, 0, 0}};
    const std::vector<size_t> expected = {1, 1, 2, 2, 2, 3, 3};  // start, 1, 2, wrap, 1, 2, wrap
    for (size_t step = 0; step < expected.size(); ++step) {
        StepMotion(0, def, actor);
        EXPECT_EQ(Effects.size(), expected[step]) << "step " << step;
    }
}

TEST_F(MotionTest, StunHoldsTheAnimationUnlessArmourLetsItMove)
{
    struct Case {
        const char* name;
        int traits;
        int stun;
        bool advances;
    };
    const Case cases[] = {
        {"not stunned", 0, 0, true},
        {"stunned, no armour", 0, 4, false},
        {"half armour, even timer", TraitHalfArmour, 4, true},
        {"half armour, odd timer", TraitHalfArmour, 3, false},
        {"super armour", TraitSuperArmour, 3, true},
    };
    // With frames of one step, a single step tells the cases apart: index 1 if the animation
    // moved, 0 if it was held.
    SetFrames({1, 1, 1});
    for (const Case& c : cases) {
        def.traitFlags = c.traits;
        actor = Actor{};  // already in motion 0, frame 0
        actor.stunTimer = c.stun;
        StepMotion(0, def, actor);
        EXPECT_EQ(actor.frameIndex, c.advances ? 1 : 0) << c.name;
    }
}

TEST_F(MotionTest, AJumpRisesOneLessEachFrameThenFallsAtSeven)
{
    actor.contactFlags = ContactFloor;
    std::vector<int> moves;
    for (int frame = 0; frame < 25; ++frame) {
        // Cleared each time so that the value read is this frame's plan alone.
        actor.moveY = 0;
        // The jump strength is given once; later frames live on the rise counter. The move is 7
        // less the counter: 21 gives -14, 20 gives -13, and 0 gives the steady fall of 7.
        PlanFall(actor, frame == 0 ? 21 : 0);
        moves.push_back(actor.moveY);
        // Airborne from the second frame on, as after leaving the floor.
        actor.contactFlags = 0;
    }
    std::vector<int> expected;
    // These are 22 moves; the three extra sevens below fill the 25 frames and show that the fall
    // gets no faster.
    for (int move = -14; move <= 7; ++move) expected.push_back(move);
    expected.insert(expected.end(), {7, 7, 7});
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(actor.riseCounter, 0);
}

TEST_F(MotionTest, StandingStillPushesIntoTheFloorAtSeven)
{
    // The downward move goes on while standing, which lets map collision find the floor again each
    // frame and push the 7 back.
    actor.contactFlags = ContactFloor;
    PlanFall(actor, 0);
    EXPECT_EQ(actor.moveY, 7);
}

TEST_F(MotionTest, BlinkingHidesTheActorOnTheOddPhaseExceptWhileGoingDown)
{
    ASSERT_TRUE(WriteBmp("frame.bmp", 8, 8, [](int, int) { return Rgb{255, 0, 0}; }));
    SetFrames({5});
    // Set after SetFrames, which would reset it to -1.
    def.motions[0].frameHandles = {LoadPicture("frame.bmp")};
    actor.x = 20;
    actor.y = 20;
    struct Case {
        const char* name;
        int blink, phase, state;
        bool drawn;
    };
    const Case cases[] = {
        {"blinking, odd phase", 10, 1, Playing, false},
        {"blinking, even phase", 10, 0, Playing, true},
        {"not blinking", 0, 1, Playing, true},
        {"going down", 10, 1, PlayerDown, true},
    };
    for (const Case& c : cases) {
        actor.blinkTimer = c.blink;
        // The phase is set by hand, so the result does not depend on the time the test runs.
        SystemValues[SysBlink100Ms] = c.phase;
        ActionState = c.state;
        DrawAndPresent([&] { StepMotion(0, def, actor); });
        // The 8 x 8 picture at (20, 20) covers (24, 24). A hidden actor leaves the cleared
        // screen's black there.
        EXPECT_EQ(PixelColour(24, 24), c.drawn ? 0xFF0000u : 0u) << c.name;
    }
}

TEST_F(MotionTest, StunnedActorsFlashByMultiplyingOnTheOddPhase)
{
    ASSERT_TRUE(WriteBmp("grey.bmp", 8, 8, [](int, int) { return Rgb{128, 128, 128}; }));
    // Blue is 200 rather than 255 because multiplying by full white would give the picture's own
    // 128, the same as a plain draw. With 200 the two phases read about 100 and 128.
    ASSERT_TRUE(WriteBmp("white.bmp", 8, 8, [](int, int) { return Rgb{255, 255, 200}; }));
    const int white = LoadPicture("white.bmp");
    SetFrames({5});
    def.motions[0].frameHandles = {LoadPicture("grey.bmp")};
    actor.currentMotion = 0;
    actor.stunTimer = 5;
    for (int phase : {0, 1}) {
        SystemValues[SysBlink100Ms] = phase;
        DrawAndPresent([&] {
            // The backdrop has to be drawn before the actor in the same frame, since the multiply
            // works on what is already on the screen.
            DrawPictureStretched(0, 0, 64, 64, white, false);
            StepMotion(0, def, actor);
        });
        const int blue = static_cast<int>(PixelColour(4, 4) & 0xFF);
        // Multiplied on the odd phase: the screen's 200 times the picture's 128.
        EXPECT_NEAR(blue, phase == 1 ? 200 * 128 / 255 : 128, 2) << phase;
    }
}

// A motion's sound plays in the step that reaches its frame and in no other:
// frame 0's only when the motion starts, never when it loops back.
TEST_F(MotionTest, SoundsPlayWhenTheirFrameIsReachedAndOnlyThen)
{
    // Half a second long, so that a sound started by a step is still playing when it is checked
    // right after.
    ASSERT_TRUE(WriteToneWav("beep.wav", 500));
    const int beep = LoadSound("beep.wav", 3);
    ASSERT_NE(beep, -1);
    // Puts the tone at index 0 of the sound table, the index the motion's sound entries below use.
    Resources.tables[ResourceSound] = {beep};
    SetFrames({1, 1, 1});
    struct Case {
        int frame;
        std::vector<bool> played;  // start, 1, 2, wrap, 1, 2, wrap
    };
    const Case cases[] = {
        {0, {true, false, false, false, false, false, false}},
        {2, {false, false, true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        actor = Actor{};
        // Leaves motion 0 again, so that each case begins with a real start.
        actor.currentMotion = 1;
        def.motions[0].sounds = {{0, c.frame}};
        std::vector<bool> played;
        for (size_t step = 0; step < c.played.size(); ++step) {
            StepMotion(0, def, actor);
            played.push_back(SoundPlaying(beep));
            // Without this the tone would run on into the next steps and be counted there too.
            StopSound(beep);
        }
        EXPECT_EQ(played, c.played) << "frame " << c.frame;
    }
}

} // namespace
