// Effects: spawning and its visibility test, animation with loops, hits of
// both sides with guards and hit intervals.
#include "support/action_world.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "core/clock.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "world/map.h"

namespace {

// Slot of EffectKinds that tests overwrite with the effect they need before spawning it.
// SpawnFarOffScreenMakesNothing is the exception and takes the slot as the fixture left it.
constexpr int ShotKind = 4;

class Effects_ : public ActionWorld {
protected:
    int enemyKind = 0;
    void SetUp() override
    {
        ActionWorld::SetUp();
        enemyKind = AddEnemyKind(BoxActor(32, 32, 1));
        // Sparks last a few frames, so a test can see them after the pass that made them.
        EffectKinds[EffectHitSpark] = BoxEffect(16, 0, 0, 3);
        EffectKinds[EffectBlocked] = BoxEffect(16, 0, 0, 3);
    }
    // Runs whole effect passes, clock first. Enemies and the player get no update of their own
    // here, so they stay where the test put them and only the effects move on.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Tick();
            UpdateEffects();
        }
    }
    // Counts live effects of one kind. Sparks and blocked marks are effects too, so this is how
    // the tests see the outcome of a hit.
    int CountKind(int kind)
    {
        return static_cast<int>(std::count_if(Effects.begin(), Effects.end(),
                                              [kind](const Effect& e) { return e.kind == kind; }));
    }
};

// The centre of the 16 pixel effect goes to the centre of the 32 x 64 player, then the call's and
// the kind's offsets are added. The x offsets (20 + 4) change sign with the facing, giving 132
// facing right and 84 facing left; the y offsets (-10 + 2) do not, giving 216.
TEST_F(Effects_, SpawnPlacesTheCentreByFacingAndOffsets)
{
    EffectKinds[ShotKind] = BoxEffect(16, 1, 0);
    EffectKinds[ShotKind].offsetX = 4;
    EffectKinds[ShotKind].offsetY = 2;
    SpawnEffectFromActor(100, 200, 1, PlayerDef, 20, -10, ShotKind);
    SpawnEffectFromActor(100, 200, 0, PlayerDef, 20, -10, ShotKind);
    ASSERT_EQ(Effects.size(), 2u);
    EXPECT_EQ(Effects[0].x, 100 + 16 - 8 + 24);
    EXPECT_EQ(Effects[1].x, 100 + 16 - 8 - 24);
    EXPECT_EQ(Effects[0].y, 200 + 32 - 8 - 10 + 2);
    EXPECT_EQ(Effects[0].mirrored, 1);
    EXPECT_EQ(Effects[0].side, 0);
    EXPECT_EQ(Effects[0].state, EffectNew);
}

TEST_F(Effects_, SpawnFarOffScreenMakesNothing)
{
    struct Case {
        int x;
        int y;
        bool made;
    };
    // The effect's corner is the actor's position + (8, 24).
    for (Case c : std::vector<Case>{{-648, 100, false}, {-647, 100, true}, {1271, 100, true},
                                    {1272, 100, false}, {100, 935, true}, {100, 936, false},
                                    {100, -504, false}, {100, -503, true}}) {
        Effects.clear();
        SpawnEffectFromActor(c.x, c.y, 0, PlayerDef, 0, 0, ShotKind);
        EXPECT_EQ(Effects.size() == 1, c.made) << c.x << "," << c.y;
    }
}

TEST_F(Effects_, SpeedAndDirectionMoveItEveryFrame)
{
    EffectKinds[ShotKind] = BoxEffect(16, 0, 0, 10);
    EffectKinds[ShotKind].speed = 6;
    // Directions are in degrees with 90 pointing down the screen: three frames at speed 6 add 18
    // to y and leave x alone.
    EffectKinds[ShotKind].direction = 90;
    SpawnEffectFromActor(100, 100, 0, PlayerDef, 0, 0, ShotKind);
    int x = Effects[0].x;
    int y = Effects[0].y;
    Frames(3);
    EXPECT_EQ(Effects[0].x, x);
    EXPECT_EQ(Effects[0].y, y + 18);
}

TEST_F(Effects_, LoopsReplayTheAnimationAndThenItEnds)
{
    EffectKinds[ShotKind] = BoxEffect(16, 0, 0, 3);
    EffectKinds[ShotKind].loopCount = 2;
    SpawnEffectFromActor(100, 100, 0, PlayerDef, 0, 0, ShotKind);
    // Two loops come on top of the first showing: 3 frames x 3 showings is 9 updates, so the
    // effect is still there after 8, on its last showing, and gone after the ninth.
    Frames(8);
    ASSERT_EQ(Effects.size(), 1u);
    EXPECT_EQ(Effects[0].loopsLeft, 0);
    Frames(1);
    EXPECT_TRUE(Effects.empty());
}

TEST_F(Effects_, PlayerAttackingWhileAPoweredEffectOfSideZeroLives)
{
    EXPECT_FALSE(IsPlayerAttacking());
    EffectKinds[ShotKind] = BoxEffect(16, 3, 0);
    // The enemy's effect has the same power, so only its side keeps it from counting as a player
    // attack. It is also the one effect left after RemovePlayerEffects.
    SpawnEffectFromActor(100, 100, 0, EnemyDefs[enemyKind], 0, 0, ShotKind);
    EXPECT_FALSE(IsPlayerAttacking());
    SpawnEffectFromActor(100, 100, 0, PlayerDef, 0, 0, ShotKind);
    EXPECT_TRUE(IsPlayerAttacking());
    RemovePlayerEffects();
    EXPECT_FALSE(IsPlayerAttacking());
    EXPECT_EQ(Effects.size(), 1u);
}

struct HitCase {
    const char* name;
    int hitInterval;
    bool weak;      // the shot reaches the weak box (else only the hit box)
    bool fullWeak;  // the weak box is the whole body (else its left half, facing left)
    int guard;
    int enemyFacing;
    int damage;     // life taken
    int sparks;     // kind 1
    int blocked;    // kind 7
    bool shotLeft;  // the shot is still alive
};

TEST_F(Effects_, PlayerShotsAgainstEnemies)
{
    for (HitCase c : std::vector<HitCase>{
             {"weak box", 0, true, false, 0, 0, 3, 1, 0, false},
             {"hit box only", 0, false, false, 0, 0, 0, 0, 1, false},
             {"interval", 10, false, false, 0, 0, 0, 0, 1, true},
             {"guard faces the shot", 0, true, true, 1, 0, 0, 0, 1, false},
             {"guard turned away", 0, true, true, 1, 1, 3, 1, 0, false}}) {
        Effects.clear();
        Enemies.clear();
        // A life of 30 frames outlasts the single pass below, so a missing shot was used up by its
        // hit and did not run out.
        EffectKinds[ShotKind] = BoxEffect(16, 3, c.hitInterval, 30);
        int index = AddEnemy(enemyKind, 300, 200);
        Enemy& enemy = Enemies[index];
        enemy.guard = c.guard;
        enemy.actor.facing = c.enemyFacing;
        EnemyDefs[enemyKind].motions[0].weakBoxes = {c.fullWeak ? Rectangle{0, 0, 32, 32} : Rectangle{0, 0, 16, 32}};
        // The shot flies from the left, facing right; the enemy spans x 300..332.
        SpawnEffectFromActor(282, 192, 1, PlayerDef, 0, 0, ShotKind);
        // At 290 the shot covers 290 to 306 and overlaps the left half of the enemy, 300 to 316.
        // At 318 it covers 318 to 334, past that half but still inside the body.
        Effects[0].x = c.weak ? 290 : 318;
        Effects[0].y = 200;
        Frames(1);
        EXPECT_EQ(30 - Enemies[0].actor.life, c.damage) << c.name;
        EXPECT_EQ(CountKind(1), c.sparks) << c.name;
        EXPECT_EQ(CountKind(7), c.blocked) << c.name;
        EXPECT_EQ(CountKind(ShotKind), c.shotLeft ? 1 : 0) << c.name;
    }
}

TEST_F(Effects_, IntervalShotHitsAgainTenFramesLater)
{
    EffectKinds[ShotKind] = BoxEffect(16, 3, 10, 60);
    // An empty weak box turns each contact into a blocked mark, so the enemy loses no life and the
    // marks show when the shot hit.
    EnemyDefs[enemyKind].motions[0].weakBoxes = {{0, 0, 0, 0}};
    AddEnemy(enemyKind, 300, 200);
    SpawnEffectFromActor(300, 200, 1, PlayerDef, 0, 0, ShotKind);
    Effects[0].x = 305;
    Effects[0].y = 205;
    std::vector<int> hitFrames;
    for (int frame = 0; frame < 25; ++frame) {
        int before = CountKind(7);
        Frames(1);
        // A rise in the count marks a new hit. This works because a mark lasts 3 frames and is
        // gone well before the next one; a mark ending in the same pass as a new one began would
        // hide it.
        if (CountKind(7) > before) hitFrames.push_back(frame);
    }
    // Ten frames pass between two hits, so they fall 11 frames apart.
    EXPECT_EQ(hitFrames, (std::vector<int>{0, 11, 22}));
}

TEST_F(Effects_, ZeroHitBoxNeverHits)
{
    // The last argument leaves the effect without a hit box. With interval 0 a hit would use it
    // up, and its 5 frames outlast the 3 run here, so finding it alive shows that nothing was hit.
    EffectKinds[ShotKind] = BoxEffect(16, 9, 0, 5, false);
    AddEnemy(enemyKind, 300, 200);
    SpawnEffectFromActor(300, 200, 1, PlayerDef, 0, 0, ShotKind);
    Effects[0].x = 305;
    Effects[0].y = 205;
    Frames(3);
    EXPECT_EQ(Enemies[0].actor.life, 30);
    EXPECT_EQ(CountKind(ShotKind), 1);
}

TEST_F(Effects_, EnemyShotHurtsAndTurnsThePlayerOnlyInPlay)
{
    EffectKinds[ShotKind] = BoxEffect(16, 6, 0, 5);
    for (int state : {Playing, Ready}) {
        Effects.clear();
        ActionState = state;
        PlacePlayer(100, 200);
        GamePlayer.actor.facing = 0;
        GamePlayer.actor.life = 30;
        SpawnEffectFromActor(100, 200, 0, EnemyDefs[enemyKind], 0, 0, ShotKind);
        Effects[0].x = 120;  // reaches the player's right edge
        Effects[0].y = 220;
        Frames(1);
        if (state == Playing) {
            // Power 6 takes 3 life, as the player's loss is divided by the difficulty.
            EXPECT_EQ(GamePlayer.actor.life, 27);
            EXPECT_EQ(GamePlayer.actor.facing, 1);
            EXPECT_TRUE(Effects.empty());
        } else {
            EXPECT_EQ(GamePlayer.actor.life, 30);
            // Outside play the shot passes through the player and is not used up.
            EXPECT_EQ(Effects.size(), 1u);
        }
    }
}

TEST_F(Effects_, SpawnAtAPositionIsThePlayersWithoutVisibilityTest)
{
    // Far beyond the range SpawnEffectFromActor accepts, and the x is kept exactly as given.
    SpawnEffectAt(-5000, 100, EffectBossBurst);
    ASSERT_EQ(Effects.size(), 1u);
    EXPECT_EQ(Effects[0].side, 0);
    EXPECT_EQ(Effects[0].x, -5000);
}

}  // namespace
