// The player's update: buttons, motion choice, movement, weapons, the hurt
// motion, the pit and the stage's edges; the respawn set-up and drop.
#include <gtest/gtest.h>

#include "actors/player.h"
#include "actors/player_control.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "support/stage_test.h"
#include "support/wav_writer.h"
#include "world/map.h"

namespace {

constexpr int FloorTop = 384;  // row 12
constexpr int AllMotions = 0xFFF;

class PlayerTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ResetPlayer();
    }
    void ResetPlayer()
    {
        GamePlayer = Player{};
        Input = InputMasks{};
        MakeOpenStage(40, 15);
        for (auto& column : Stage.mainLayer) column[12] = 1;
        PlayerDef = BoxActor(32, 64, {0, 0, 32, 64}, 12);
        PlayerDef.enemySide = 0;
        // Standing turns and walks; airborne steers.
        PlayerDef.motions[MotionStanding].motionFlags = MotionTakesHorizontal | MotionTakesTurning;
        PlayerDef.motions[MotionAirborne].motionFlags = MotionTakesHorizontal | MotionTakesTurning;
        PlayerDef.motions[MotionHurt].motionFlags = MotionStiff;
        PlayerDef.motions[MotionHurt].moveSteps = {{-3, 0}};
        Actor& a = player();
        a.x = 100;
        a.y = FloorTop - 64;
        a.life = 30;
        a.contactFlags = ContactFloor;
    }
    static Actor& player() { return GamePlayer.actor; }
    void Update(int mask)
    {
        FeedInput(mask);
        UpdatePlayer();
    }
    void SetInput(int motion, int button, int state, int allowedFrom)
    {
        MotionDef& m = PlayerDef.motions[static_cast<size_t>(motion)];
        m.inputButton = button;
        m.inputState = state;
        m.allowedFrom = allowedFrom;
    }
};

TEST_F(PlayerTest, DirectionButtonsActOnlyWhileHeld)
{
    Update(ButtonRight);  // first frame of the press
    EXPECT_EQ(player().x, 100);
    EXPECT_EQ(player().facing, FacingLeft);
    Update(ButtonRight);
    EXPECT_EQ(player().x, 105);
    EXPECT_EQ(player().facing, FacingRight);
    EXPECT_EQ(player().y, FloorTop - 64);
    EXPECT_EQ(player().contactFlags, ContactFloor);
    // Both directions: the moves cancel and the turn goes left.
    Update(ButtonLeft | ButtonRight);  // left is only newly pressed: right still walks
    EXPECT_EQ(player().x, 110);
    EXPECT_EQ(player().facing, FacingRight);
    Update(ButtonLeft | ButtonRight);
    EXPECT_EQ(player().x, 110);
    EXPECT_EQ(player().facing, FacingLeft);
}

TEST_F(PlayerTest, LaterMotionsWinOnlyWhenTheEarlierChoiceIsAllowed)
{
    struct Case {
        const char* name;
        int sixAllowedFrom;
        int chosen;
    };
    const Case cases[] = {
        {"6 may follow 3", (1 << 0) | (1 << 3), 6},
        {"6 only from standing", 1 << 0, 3},
    };
    for (const Case& c : cases) {
        ResetPlayer();
        SetInput(3, LogicalAttack, ButtonPressed, 1 << 0);
        SetInput(6, LogicalJump, ButtonPressed, c.sixAllowedFrom);
        Update(ButtonA | ButtonB);
        EXPECT_EQ(player().currentMotion, c.chosen) << c.name;
    }
}

TEST_F(PlayerTest, AnAlwaysEligibleMotionOverridesEverythingBeforeIt)
{
    SetInput(3, LogicalAttack, ButtonPressed, 1 << 0);
    SetInput(10, 0, ButtonUnassigned, AllMotions);
    Update(ButtonA);
    EXPECT_EQ(player().currentMotion, 10);
}

TEST_F(PlayerTest, AStiffMotionIgnoresButtonsUntilItsFollowUp)
{
    SetInput(5, LogicalAttack, ButtonPressed, 1 << 0);
    SetInput(3, LogicalJump, ButtonPressed, AllMotions);
    MotionDef& attack = PlayerDef.motions[5];
    attack.motionFlags = MotionStiff;
    attack.frameTimes = {2, 2};
    attack.frameHandles = {-1, -1};
    attack.moveSteps = {{}, {}};
    Update(ButtonA);
    EXPECT_EQ(player().currentMotion, 5);
    Update(ButtonB);  // jump pressed: ignored
    Update(0);
    Update(0);
    EXPECT_EQ(player().currentMotion, 5);
    Update(0);  // the last frame ends: back to standing
    EXPECT_EQ(player().currentMotion, MotionStanding);
}

TEST_F(PlayerTest, WeaponMotionsUseUpTheWeapon)
{
    SetInput(9, LogicalAttack, ButtonPressed, 1 << 0);
    PlayerDef.motions[9].requiredWeapon = WeaponHeatVulcan;
    PlayerDef.motions[9].motionFlags = MotionStiff;
    GamePlayer.weapon = WeaponHeatVulcan;
    GamePlayer.weaponUses = 2;
    for (int uses : {1, 0}) {
        Update(ButtonA);
        EXPECT_EQ(player().currentMotion, 9);
        Update(0);
        EXPECT_EQ(player().currentMotion, MotionStanding);
        EXPECT_EQ(GamePlayer.weaponUses, uses);
    }
    EXPECT_EQ(GamePlayer.weapon, WeaponNone);
    Update(ButtonA);  // no longer eligible
    EXPECT_EQ(player().currentMotion, MotionStanding);
}

TEST_F(PlayerTest, OneShotMotionsHandOverToTheirFollowUps)
{
    struct Case {
        int motion, followUp;
    };
    const Case cases[] = {{5, 0}, {6, 4}, {8, 2}, {10, 2}, {11, 0}};
    for (const Case& c : cases) {
        player().currentMotion = c.motion;
        player().frameIndex = 0;
        player().frameTick = 0;
        PlayerDef.motions[static_cast<size_t>(c.motion)].motionFlags = MotionStiff;
        Update(0);
        EXPECT_EQ(player().currentMotion, c.followUp) << c.motion;
    }
}

TEST_F(PlayerTest, HurtBouncesUpLastsUntilLandingThenBlinks)
{
    player().requestedMotion = MotionHurt;
    player().facing = FacingRight;
    Update(0);
    EXPECT_EQ(player().currentMotion, MotionHurt);
    EXPECT_EQ(player().y, FloorTop - 64 - 14);  // a bounce of 14
    EXPECT_EQ(player().x, 97);                  // knocked back against the facing
    EXPECT_EQ(player().blinkTimer, 9999998);
    int updates = 1;
    while (player().currentMotion == MotionHurt && updates < 100) {
        Update(ButtonA);  // buttons do nothing meanwhile
        ++updates;
    }
    EXPECT_EQ(player().currentMotion, MotionStanding);
    EXPECT_EQ(player().blinkTimer, 79);
    EXPECT_EQ(player().y, FloorTop - 64);
    Update(0);
    EXPECT_EQ(player().blinkTimer, 78);
}

TEST_F(PlayerTest, OnlyLandingFromTheAirPlaysTheLandingSound)
{
    ASSERT_TRUE(WriteToneWav("land.wav", 500));
    SystemSounds[SoundTouchGround] = LoadSound("land.wav", 3);
    struct Case {
        const char* name;
        int previousFlags;
        bool sound;
    };
    const Case cases[] = {
        {"airborne", 0, true},
        {"stepping down while standing", ContactFloor, false},
    };
    for (const Case& c : cases) {
        StopSound(SystemSounds[SoundTouchGround]);
        player().currentMotion = c.previousFlags != 0 ? MotionStanding : MotionAirborne;
        player().contactFlags = c.previousFlags;
        player().y = FloorTop - 64 - 3;
        Update(0);
        EXPECT_EQ(player().y, FloorTop - 64) << c.name;
        EXPECT_EQ(SoundPlaying(SystemSounds[SoundTouchGround]), c.sound) << c.name;
    }
}

TEST_F(PlayerTest, FloorAndCeilingTogetherSqueezeThePlayer)
{
    // A low ceiling reaching 8 pixels into the head of a player standing at y 320.
    Stage.tileCollision.push_back({0, 0, 32, 8, 0.0});
    Stage.mainLayer[3][10] = 2;
    player().y = FloorTop - 64;
    Update(0);
    EXPECT_EQ(player().requestedMotion, MotionSqueezed);
    Update(0);
    EXPECT_EQ(player().currentMotion, MotionSqueezed);
}

TEST_F(PlayerTest, ThePlayerStaysInsideTheStageHorizontally)
{
    player().x = 2;
    Update(ButtonLeft);
    Update(ButtonLeft);
    EXPECT_EQ(player().x, 0);
    player().x = Stage.playerLimitX - 1;
    Update(ButtonRight);
    Update(ButtonRight);
    EXPECT_EQ(player().x, Stage.playerLimitX);
}

TEST_F(PlayerTest, FallingIntoThePitCostsFourHundredEveryUpdate)
{
    for (auto& column : Stage.mainLayer) column[12] = 0;
    DifficultyDivisor = 4;
    player().life = 50;
    player().contactFlags = 0;
    player().y = Stage.maxScrollY + 576 - 7;  // one fall from the edge
    GamePlayer.lives = 2;
    Update(0);
    EXPECT_EQ(player().life, 50);  // exactly at the edge: not yet
    Update(0);
    EXPECT_EQ(player().life, -50);
    EXPECT_EQ(GamePlayer.lives, 1);
    EXPECT_EQ(ActionState, PlayerDown);
    Update(0);  // no longer in play: no more damage
    EXPECT_EQ(player().life, -50);
}

TEST_F(PlayerTest, LockedButtonsStillLetRequestedMotionsPlay)
{
    SetInput(5, LogicalAttack, ButtonPressed, 1 << 0);
    ControlLock = ControlLockButtons;
    Update(ButtonA);
    EXPECT_EQ(player().currentMotion, MotionStanding);
    EXPECT_EQ(Input.current, ButtonA);  // restored for the rest of the frame
    player().requestedMotion = 1;
    ActionState = EventControl;
    player().facing = FacingRight;
    Update(0);
    EXPECT_EQ(player().currentMotion, 1);
    EXPECT_EQ(player().x, 105);  // event control walks motion 1
}

TEST_F(PlayerTest, RespawnPutsThePlayerAtTheCheckpointAndDropsItOntoTheFloor)
{
    Stage.checkpoints = {{64, 100}, {900, 100}};
    CurrentCheckpoint = 1;
    PlayerDef.life = 40;
    GamePlayer.weapon = WeaponFlameEdge;
    GamePlayer.weaponUses = 7;
    player().blinkTimer = 30;
    RespawnSetup();
    EXPECT_EQ(player().x, 900);
    EXPECT_EQ(player().y, 100);
    EXPECT_EQ(player().life, 40);
    EXPECT_EQ(GamePlayer.weapon, WeaponNone);
    EXPECT_EQ(GamePlayer.weaponUses, 0);
    EXPECT_EQ(ScrollX, 900 - 272);
    EXPECT_EQ(ScrollY, 0);
    player().moveY = 0;
    player().contactFlags = 0;
    RespawnDrop();
    EXPECT_EQ(player().y, FloorTop - 64);
    EXPECT_EQ(player().x, 900);
    EXPECT_EQ(player().facing, FacingRight);
    EXPECT_EQ(player().blinkTimer, 80);
    EXPECT_EQ(player().contactFlags, 0);  // not stored by the drop
}

// Of the one-shot motions that hand back to standing, only the two weapon
// shots (9 and 11) use up the weapon when they finish; the plain attack (5)
// leaves the count alone.
TEST_F(PlayerTest, OnlyTheWeaponShotsUseUpTheWeapon)
{
    struct Case {
        int motion;
        int usesLeft;
    };
    const Case cases[] = {{5, 2}, {9, 1}, {11, 1}};
    for (const Case& c : cases) {
        GamePlayer.weapon = WeaponHeatVulcan;
        GamePlayer.weaponUses = 2;
        player().currentMotion = c.motion;
        player().frameIndex = 0;
        player().frameTick = 0;
        PlayerDef.motions[static_cast<size_t>(c.motion)].motionFlags = MotionStiff;
        Update(0);
        EXPECT_EQ(player().currentMotion, MotionStanding) << c.motion;
        EXPECT_EQ(GamePlayer.weaponUses, c.usesLeft) << c.motion;
    }
}

// An event walks the player only while it walks (1) or is in the air (4);
// other motions stand where they are.
TEST_F(PlayerTest, EventsWalkThePlayerOnlyInMotionsOneAndFour)
{
    ActionState = EventControl;
    ControlLock = ControlLockButtons | ControlLockEnemies;
    for (int motion : {0, 1, 2, 3, 4}) {
        player().x = 100;
        player().facing = FacingRight;
        player().requestedMotion = motion;
        Update(0);
        const bool walks = motion == 1 || motion == 4;
        EXPECT_EQ(player().x, walks ? 105 : 100) << motion;
    }
}

// A hurt breaks into a stiff motion: an attack under way does not spare the
// player the bounce and the knock-back.
TEST_F(PlayerTest, AHurtInterruptsAStiffAttack)
{
    SetInput(MotionOneShot, LogicalAttack, ButtonPressed, 1 << 0);
    PlayerDef.motions[MotionOneShot].motionFlags = MotionStiff;
    PlayerDef.motions[MotionOneShot].frameTimes = {5};
    Update(ButtonA);
    ASSERT_EQ(player().currentMotion, MotionOneShot);
    player().requestedMotion = MotionHurt;
    player().facing = FacingRight;
    Update(0);
    EXPECT_EQ(player().currentMotion, MotionHurt);
    EXPECT_EQ(player().y, FloorTop - 64 - 14);
    EXPECT_EQ(player().x, 97);
}

// In the update after landing the floor makes standing the candidate, but the
// motion still playing is the airborne one, and a choice must be allowed from
// both: the jump (from standing and walking) waits, while an attack gives the
// air attack (allowed from standing, jumping and the air), as the bundled
// player has them.
TEST_F(PlayerTest, OnTheLandingUpdateAChoiceMustBeAllowedFromTheAirToo)
{
    struct Case {
        const char* name;
        int buttons;
        int chosen;
    };
    const Case cases[] = {
        {"jump pressed", ButtonB, MotionStanding},
        {"attack pressed", ButtonA, MotionAirOneShot},
    };
    for (const Case& c : cases) {
        ResetPlayer();
        SetInput(3, LogicalJump, ButtonPressed, (1 << 0) | (1 << 1));
        SetInput(MotionOneShot, LogicalAttack, ButtonPressed, (1 << 0) | (1 << 1));
        SetInput(MotionAirOneShot, LogicalAttack, ButtonPressed, (1 << 0) | (1 << 3) | (1 << 4));
        player().currentMotion = MotionAirborne;  // the floor was met in the last update
        Update(c.buttons);
        EXPECT_EQ(player().currentMotion, c.chosen) << c.name;
    }
}

} // namespace
