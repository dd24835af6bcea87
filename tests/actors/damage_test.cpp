// Damage and attack resolution: the difficulty division, the no-damage
// bonus, hurt and going down, which states let damage through, and motion
// attacks between the player and the enemies.
#include <gtest/gtest.h>

#include "actors/bonuses.h"
#include "actors/damage.h"
#include "actors/enemies.h"
#include "actors/motion_step.h"
#include "actors/player.h"
#include "core/game_state.h"
#include "core/rumble.h"
#include "core/settings_file.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "support/stage_test.h"
#include "support/wav_writer.h"
#include "world/map.h"

namespace {

class DamageTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        PlayerDef = BoxActor(32, 64, {0, 0, 32, 64}, 8);
        PlayerDef.enemySide = 0;
        GamePlayer.actor.life = 30;
        GamePlayer.actor.x = 100;
        GamePlayer.actor.y = 100;
    }
    Actor& player() { return GamePlayer.actor; }

    // An enemy kind whose motion 0 attacks with a 40 x 40 box at its base box's top-left.
    ActorDef AttackerDef(int power)
    {
        ActorDef def = BoxActor(40, 40, {0, 0, 40, 40}, 1);
        def.enemySide = 1;
        def.motions[0].attackPower = power;
        def.motions[0].attackBoxes = {{0, 0, 40, 40}};
        def.motions[0].frameTimes = {3};
        return def;
    }
    // The player's attack of motion 0 of AttackerDef, from (x, y).
    void PlayerAttacks(int x, int y, int frames)
    {
        ActorDef def = AttackerDef(5);
        def.enemySide = 0;
        Actor attacker;
        attacker.x = x;
        attacker.y = y;
        for (int frame = 0; frame < frames; ++frame) StepMotion(0, def, attacker);
    }
    void AddEnemy(int x, int y, int life)
    {
        Enemy enemy;
        enemy.actor.x = x;
        enemy.actor.y = y;
        enemy.actor.life = life;
        enemy.kind = 0;
        Enemies.push_back(enemy);
    }
};

TEST_F(DamageTest, ThePlayersLossIsDividedByTheDifficultyButTheBonusLossIsNot)
{
    struct Case {
        int divisor, power, life, bonus;
    };
    const Case cases[] = {
        {2, 5, 28, 4950},  // normal
        {4, 5, 29, 4950},  // easy
        {4, 3, 30, 4970},  // easy, too weak to take life: still hurts
        {1, 5, 25, 4950},  // hard
    };
    for (const Case& c : cases) {
        DifficultyDivisor = c.divisor;
        player().life = 30;
        player().requestedMotion = 0;
        NoDamageBonus = 5000;
        DamagePlayer(c.power);
        EXPECT_EQ(player().life, c.life) << c.divisor << "/" << c.power;
        EXPECT_EQ(NoDamageBonus, c.bonus) << c.divisor << "/" << c.power;
        EXPECT_EQ(player().requestedMotion, MotionHurt) << c.divisor << "/" << c.power;
    }
    NoDamageBonus = 20;
    DamagePlayer(5);
    EXPECT_EQ(NoDamageBonus, 0);  // never below 0
}

TEST_F(DamageTest, LosingTheLastLifePointsGoesDownOnce)
{
    ASSERT_TRUE(WriteToneWav("hurt.wav", 500));
    SystemSounds[SoundPlayerDamage] = LoadSound("hurt.wav", 3);
    player().life = 4;
    DamagePlayer(2);  // hurt: the damage sound
    EXPECT_TRUE(SoundPlaying(SystemSounds[SoundPlayerDamage]));
    StopSound(SystemSounds[SoundPlayerDamage]);
    player().requestedMotion = 0;
    player().life = 2;
    GamePlayer.lives = 3;
    DamagePlayer(4);
    EXPECT_EQ(player().life, 0);
    EXPECT_EQ(GamePlayer.lives, 2);
    EXPECT_EQ(ActionState, PlayerDown);
    EXPECT_EQ(player().requestedMotion, 0);  // no hurt motion and no damage sound
    EXPECT_FALSE(SoundPlaying(SystemSounds[SoundPlayerDamage]));
    DamagePlayer(4);  // the same frame again: nothing more
    EXPECT_EQ(GamePlayer.lives, 2);
    EXPECT_EQ(player().life, 0);
}

TEST_F(DamageTest, OnlyPlayLetsDamageThrough)
{
    EnemyDefs = {AttackerDef(5)};
    AddEnemy(0, 0, 10);
    for (int state : {PlayerDown, Ready, GameOver, BossDefeated, StageResults, StageStart, EventControl}) {
        ActionState = state;
        DamagePlayer(10);
        DamageEnemy(0, 10);
        EXPECT_EQ(player().life, 30) << state;
        EXPECT_EQ(Enemies[0].actor.life, 10) << state;
        EXPECT_EQ(Enemies[0].actor.requestedMotion, 0) << state;
    }
}

TEST_F(DamageTest, EnemiesTakeTheFullAmountAndAreMarkedHitOrDefeated)
{
    EnemyDefs = {AttackerDef(5)};
    AddEnemy(0, 0, 12);
    DifficultyDivisor = 4;
    DamageEnemy(0, 5);
    EXPECT_EQ(Enemies[0].actor.life, 7);
    EXPECT_EQ(Enemies[0].actor.requestedMotion, EnemyHitCode);
    DamageEnemy(0, 7);
    EXPECT_EQ(Enemies[0].actor.requestedMotion, EnemyDefeatedCode);
    DamageEnemy(5, 7);  // no such enemy: nothing happens
}

TEST_F(DamageTest, AnEnemyAttackTurnsThePlayerTowardsItAndHitsEvenWhileBlinking)
{
    // The attack box (40 wide) covers the player's hit box (32 wide) entirely.
    const ActorDef def = AttackerDef(5);
    player().blinkTimer = 50;
    for (int facing : {FacingRight, FacingLeft}) {
        player().life = 30;
        Actor attacker;
        attacker.x = 96;
        attacker.y = 110;
        attacker.facing = facing;
        ResolveAttack(def, 5, attacker);
        EXPECT_EQ(player().life, 28) << facing;
        EXPECT_EQ(player().facing, facing == FacingRight ? FacingLeft : FacingRight) << facing;
    }
}

TEST_F(DamageTest, ThePlayersAttackHitsEveryEnemyItOverlaps)
{
    EnemyDefs = {BoxActor(100, 100, {0, 0, 100, 100}, 1)};
    AddEnemy(80, 80, 20);   // its weak box holds the whole attack box
    AddEnemy(500, 80, 20);  // far away
    AddEnemy(90, 60, 20);
    PlayerAttacks(120, 120, 1);
    EXPECT_EQ(Enemies[0].actor.life, 15);
    EXPECT_EQ(Enemies[1].actor.life, 20);
    EXPECT_EQ(Enemies[2].actor.life, 15);
}

TEST_F(DamageTest, AnAttackFrameShownThreeFramesHitsThreeTimes)
{
    EnemyDefs = {BoxActor(40, 40, {0, 0, 40, 40}, 1)};
    AddEnemy(100, 100, 50);
    PlayerAttacks(110, 100, 3);
    EXPECT_EQ(Enemies[0].actor.life, 35);
}

// A hurt player, a boss's hit and fall and the player going down each shake
// the controller, as hard as the setting says; a boss hit again once fallen
// does not, nor anything with the setting off.
TEST_F(DamageTest, HurtsFallsAndTheDownRumbleScaledByTheSetting)
{
    PlatformShutdown();
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.virtualController = ControllerFamily::Xbox;
    ASSERT_TRUE(PlatformStart(config));
    Settings.rumbleLevel = 5;
    Stage.BossList = {0};
    EnemyDefs = {BoxActor(40, 40, {0, 0, 40, 40}, 1)};
    AddEnemy(100, 100, 10);

    struct Step {
        std::function<void()> act;
        int rumbles;
        int strength;
    };
    const Step steps[] = {
        {[&] { DamagePlayer(4); }, 1, RumbleStrength(RumbleCause::PlayerHurt, 5)},
        {[&] { DamageEnemy(0, 4); }, 2, RumbleStrength(RumbleCause::BossHit, 5)},
        {[&] { DamageEnemy(0, 6); }, 3, RumbleStrength(RumbleCause::BossFall, 5)},
        {[&] { DamageEnemy(0, 6); }, 3, RumbleStrength(RumbleCause::BossFall, 5)},
        {[&] { DamagePlayer(100); }, 4, RumbleStrength(RumbleCause::PlayerDown, 5)},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(RumblesTaken().count, step.rumbles);
        EXPECT_EQ(RumblesTaken().lastStrength, step.strength);
    }
    EXPECT_EQ(RumbleStrength(RumbleCause::PlayerDown, 5), 0xffff * 5 / 10);
    EXPECT_GT(RumbleMs(RumbleCause::PlayerDown), RumbleMs(RumbleCause::PlayerHurt)) << "the long one";

    Settings.rumbleLevel = 0;
    ActionState = Playing;
    player().life = 30;
    DamagePlayer(4);
    EXPECT_EQ(RumblesTaken().count, 4) << "off is off";
    Settings = PlayerSettings{};
}

} // namespace
