// The enemy update: stun and armour, gravity, touch damage, freezing, defeat
// with score, bursts and drops, and the boss rules.
#include "support/action_world.h"

#include "actors/bonuses.h"
#include "actors/damage.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "world/map.h"

namespace {

class EnemyUpdate : public ActionWorld {
protected:
    // A kind that always walks forwards at `speed` (template 2).
    int WalkerKind(int speed, int traitFlags = 0)
    {
        ActorDef def = BoxActor(32, 32, 1);
        def.motions[0].moveSteps = {{speed, 0}};
        BehaviourDef walk;
        walk.probability = 100;
        walk.behaviourTemplate = 2;
        def.behaviours = {walk};
        def.traitFlags = traitFlags;
        def.score = 150;
        return AddEnemyKind(def);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Tick();
            UpdateEnemies();
        }
    }
};

TEST_F(EnemyUpdate, WalksForwardsOnTheFloor)
{
    int kind = WalkerKind(3);
    AddEnemy(kind, 400, FloorY - 32);
    Frames(4);
    EXPECT_EQ(Enemies[0].actor.x, 400 - 12);
    EXPECT_EQ(Enemies[0].actor.y, FloorY - 32);
    EXPECT_NE(Enemies[0].actor.contactFlags & 2, 0);
}

TEST_F(EnemyUpdate, GravityAccumulatesOffALedge)
{
    Stage.mainLayer[10][FloorRow] = 0;
    Stage.mainLayer[10][FloorRow + 1] = 0;
    int kind = WalkerKind(0);
    AddEnemy(kind, 320, 100);
    std::vector<int> falls;
    for (int i = 0; i < 4; ++i) {
        int before = Enemies[0].actor.y;
        Frames(1);
        falls.push_back(Enemies[0].actor.y - before);
    }
    // A stopped walker: template 2 with speed 0 keeps move y, so it falls faster each frame.
    EXPECT_EQ(falls, (std::vector<int>{7, 14, 21, 28}));
}

TEST_F(EnemyUpdate, FallingOutIsRemovedWithoutScore)
{
    int kind = WalkerKind(0);
    EnemyDefs[kind].flying = 1;
    AddEnemy(kind, 320, 100);
    Enemies[0].actor.requestedMotion = ActionFallenOut;
    Frames(1);
    EXPECT_TRUE(Enemies.empty());
    EXPECT_EQ(Score, 0);
    EXPECT_TRUE(Effects.empty());
}

struct ArmourCase {
    int traitFlags;
    bool decides;       // changes motion by its behaviour while stunned
    int framesMoved;    // of 4 stunned frames
};

TEST_F(EnemyUpdate, StunAndArmour)
{
    for (ArmourCase c : std::vector<ArmourCase>{{0, false, 0}, {2, true, 4}, {4, false, 2}, {6, false, 4}}) {
        Enemies.clear();
        int kind = WalkerKind(3, c.traitFlags);
        EnemyDefs[kind].motions.push_back(EnemyDefs[kind].motions[0]);
        EnemyDefs[kind].behaviours.push_back(EnemyDefs[kind].behaviours[0]);
        EnemyDefs[kind].behaviours[0].probability = 0;  // the decision takes motion 1
        AddEnemy(kind, 400, FloorY - 32);
        Enemies[0].actor.moveX = -3;
        Enemies[0].actor.requestedMotion = ActionHit;
        Frames(1);  // starts the stun; not moving this frame for plain enemies
        EXPECT_EQ(Enemies[0].actor.stunTimer, 17) << c.traitFlags;
        int x = Enemies[0].actor.x;
        int moved = 0;
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            moved += Enemies[0].actor.x != x ? 1 : 0;
            x = Enemies[0].actor.x;
        }
        EXPECT_EQ(moved, c.framesMoved) << c.traitFlags;
        EXPECT_EQ(Enemies[0].actor.requestedMotion == 1, c.decides) << c.traitFlags;
    }
}

TEST_F(EnemyUpdate, HitRestartsTheStunAtEighteen)
{
    int kind = WalkerKind(3);
    AddEnemy(kind, 400, FloorY - 32);
    Enemies[0].actor.stunTimer = 5;
    Enemies[0].actor.requestedMotion = ActionHit;
    Frames(1);
    EXPECT_EQ(Enemies[0].actor.stunTimer, 17);
}

// A hit ends an emergence at once: the enemy is stunned, drawn whole and,
// once the stun is over, decides again; its emerge counter does not linger
// (it shares the blink timer's place and would make it flicker for good).
TEST_F(EnemyUpdate, HitWhileEmergingEndsTheEmergence)
{
    int kind = WalkerKind(3);
    AddEnemy(kind, 400, FloorY - 32);
    Enemy& enemy = Enemies[0];
    enemy.actor.requestedMotion = ActionEmerging;
    enemy.actor.blinkTimer = 20;
    Frames(1);
    EXPECT_EQ(Enemies[0].actor.blinkTimer, 19);
    DamageEnemy(0, 1);
    ASSERT_EQ(Enemies[0].actor.requestedMotion, ActionHit);
    Frames(1);
    EXPECT_EQ(Enemies[0].actor.blinkTimer, 0);
    EXPECT_EQ(Enemies[0].actor.stunTimer, StunFrames - 1);
    EXPECT_EQ(Enemies[0].actor.requestedMotion, 0);
    EXPECT_EQ(Enemies[0].actor.x, 400);
    Frames(StunFrames - 1);
    EXPECT_EQ(Enemies[0].actor.x, 400);  // stunned in place
    Frames(2);
    EXPECT_LT(Enemies[0].actor.x, 400);  // walking (to the left, as it faces) again
    EXPECT_EQ(Enemies[0].actor.blinkTimer, 0);
    EXPECT_EQ(Enemies[0].actor.life, 29);
}

TEST_F(EnemyUpdate, TouchHurtsOnlyInPlayAndNotWhileFrozenOrBlinking)
{
    int kind = WalkerKind(0);
    EnemyDefs[kind].contactDamage = 6;
    struct Case {
        int state;
        int lock;
        int blink;
        bool hurts;
    };
    for (Case c : std::vector<Case>{{Playing, 0, 0, true}, {Playing, 2, 0, false}, {Playing, 0, 5, false},
                                    {Ready, 0, 0, false}}) {
        Enemies.clear();
        AddEnemy(kind, 70, FloorY - 32);
        PlacePlayer(64, FloorY - 64);
        GamePlayer.actor.life = 30;
        GamePlayer.actor.blinkTimer = c.blink;
        ActionState = c.state;
        ControlLock = c.lock;
        NoDamageBonus = 2500;
        Frames(1);
        EXPECT_EQ(GamePlayer.actor.life == 27, c.hurts) << c.state << " " << c.lock << " " << c.blink;
        EXPECT_EQ(NoDamageBonus == 2440, c.hurts);
    }
}

TEST_F(EnemyUpdate, FrozenEnemiesKeepSlidingWithTheirLastVelocity)
{
    int kind = WalkerKind(3);
    AddEnemy(kind, 400, FloorY - 32);
    Frames(1);
    ControlLock = 3;
    int x = Enemies[0].actor.x;
    Frames(2);
    EXPECT_EQ(Enemies[0].actor.x, x - 6);
    EXPECT_EQ(Enemies[0].cooldowns, std::vector<int>{0});
}

TEST_F(EnemyUpdate, DefeatScoresDividedBurstsAndRemoves)
{
    int kind = WalkerKind(0);
    DifficultyDivisor = 4;
    AddEnemy(kind, 300, FloorY - 32);
    Enemies[0].actor.requestedMotion = ActionDefeated;
    Frames(1);
    EXPECT_EQ(Score, 37);
    EXPECT_TRUE(Enemies.empty());
    ASSERT_EQ(Effects.size(), 1u);
    EXPECT_EQ(Effects[0].kind, EffectBurst);
}

TEST_F(EnemyUpdate, BossListedTwiceFallsTwiceAndOnlyTheLastEndsTheStage)
{
    int kind = WalkerKind(0);
    EnemyDefs[kind].drops = {{ItemMuteki, 100}};
    Stage.BossList = {kind, kind};
    AddEnemy(kind, 300, FloorY - 32);
    AddEnemy(kind, 400, FloorY - 32);
    Enemies[0].actor.requestedMotion = ActionDefeated;
    Frames(1);
    EXPECT_EQ(ActionState, Playing);
    EXPECT_EQ(Stage.BossList, std::vector<int32_t>{kind});
    ASSERT_EQ(Effects.size(), 1u);
    EXPECT_EQ(Effects[0].kind, EffectBossBurst);
    EXPECT_EQ(Items.size(), 1u);
    ASSERT_EQ(Enemies.size(), 1u);

    Effects.clear();
    Enemies[0].actor.requestedMotion = ActionDefeated;
    Frames(1);
    EXPECT_EQ(ActionState, BossDefeated);
    EXPECT_EQ(ControlLock, 3);
    EXPECT_EQ(Enemies.size(), 1u);  // the explosions take it from here
    EXPECT_TRUE(Effects.empty());   // no burst of its own
    EXPECT_EQ(Items.size(), 1u);    // and no drop
    EXPECT_EQ(Score, 150);
}

TEST_F(EnemyUpdate, StageThatIsNeverClearedOnlyLosesTheBoss)
{
    int kind = WalkerKind(0);
    Stage.BossList = {kind};
    Stage.clearCondition = 1;
    AddEnemy(kind, 300, FloorY - 32);
    Enemies[0].actor.requestedMotion = ActionDefeated;
    Frames(1);
    EXPECT_EQ(ActionState, Playing);
    EXPECT_TRUE(Stage.BossList.empty());
    EXPECT_TRUE(Enemies.empty());
}

TEST_F(EnemyUpdate, EveryEnemyIsUpdatedOnceWhenAnEarlierOneLeaves)
{
    int kind = WalkerKind(2);
    AddEnemy(kind, 200, FloorY - 32);
    AddEnemy(kind, 300, FloorY - 32);
    AddEnemy(kind, 400, FloorY - 32);
    Enemies[0].actor.requestedMotion = ActionDefeated;
    Frames(1);
    ASSERT_EQ(Enemies.size(), 2u);
    EXPECT_EQ(Enemies[0].actor.x, 298);
    EXPECT_EQ(Enemies[1].actor.x, 398);
}

// Each movement template on one frame of a flying enemy in open air, facing
// right, with the player to its left: the velocity, facing, rise counter and
// guard it leaves. The enemy starts with a rise counter of 9 and a velocity of
// (-4, 2), so a template that leaves them alone shows it.
TEST_F(EnemyUpdate, MovementTemplates)
{
    struct Case {
        int behaviourTemplate;
        int jump;
        int flyDirection;
        bool wallMet;   // the last move met a wall
        int moveX;
        int moveY;
        int facing;
        int riseCounter;
        int guard;
    };
    const Case cases[] = {
        {1, 5, 0, false, -3, 2, FacingLeft, 5, 0},      // towards the player
        {1, 0, 0, false, -3, 2, FacingLeft, 9, 0},      // no jump: the rise counter stays
        {3, 5, 0, false, 3, 2, FacingRight, 5, 0},      // forwards
        {3, 0, 0, true, -3, 2, FacingLeft, 9, 0},       // turned about by the wall
        {4, 0, 0, false, 3, 2, FacingRight, 0, 1},      // guards; the rise counter is the jump, 0 too
        {5, 0, 30, false, 9, 5, FacingRight, 9, 0},     // flies at 10 along 30 degrees
        {5, 0, 150, false, -9, 5, FacingLeft, 9, 0},    // backwards: now it faces left
        {6, 5, 0, false, -4, 2, FacingRight, 9, 0},     // keeps everything
        {7, 5, 0, false, 0, 0, FacingRight, 9, 0},      // any other: stops
    };
    PlacePlayer(100, FloorY - 64);
    for (const Case& c : cases) {
        ActorDef def = BoxActor(32, 32, 1);
        def.flying = 1;
        def.motions[0].moveSteps = {{3, c.jump}};
        def.motions[0].flySpeed = 10;
        def.motions[0].flyDirection = c.flyDirection;
        BehaviourDef entry;
        entry.probability = 100;
        entry.behaviourTemplate = c.behaviourTemplate;
        def.behaviours = {entry};
        Enemies.clear();
        AddEnemy(AddEnemyKind(def), 400, 100);
        Actor& actor = Enemies[0].actor;
        actor.facing = FacingRight;
        actor.riseCounter = 9;
        actor.moveX = -4;
        actor.moveY = 2;
        actor.contactFlags = c.wallMet ? ContactWallLeft : 0;
        Frames(1);
        const Enemy& enemy = Enemies.at(0);
        EXPECT_EQ(enemy.actor.moveX, c.moveX) << "template " << c.behaviourTemplate;
        EXPECT_EQ(enemy.actor.moveY, c.moveY) << "template " << c.behaviourTemplate;
        EXPECT_EQ(enemy.actor.x, 400 + c.moveX) << "template " << c.behaviourTemplate;
        EXPECT_EQ(enemy.actor.facing, c.facing) << "template " << c.behaviourTemplate;
        EXPECT_EQ(enemy.actor.riseCounter, c.riseCounter) << "template " << c.behaviourTemplate;
        EXPECT_EQ(enemy.guard, c.guard) << "template " << c.behaviourTemplate;
    }
}

}  // namespace
