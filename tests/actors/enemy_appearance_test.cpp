// Appearance points: when they produce enemies, where, and the boss music.
#include "support/action_world.h"

#include <chrono>
#include <thread>

#include "actors/enemies.h"
#include "actors/stage_music.h"
#include "core/clock.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "stage/stage_loading.h"
#include "world/map.h"
#include "support/fixture_game.h"
#include "support/wav_writer.h"
#include "world/map.h"

namespace {

class Appearance : public ActionWorld {
protected:
    int kind = 0;
    void SetUp() override
    {
        ActionWorld::SetUp();
        kind = AddEnemyKind(BoxActor(32, 32, 1));
    }
    AppearancePoint& AddPoint(int maxCount, int probability, int randomWidth, int tileX, int tileY)
    {
        AppearancePoint point;
        point.kind = kind;
        point.maxCount = maxCount;
        point.probability = probability;
        point.randomWidth = randomWidth;
        point.tileX = tileX;
        point.tileY = tileY;
        Stage.appearancePoints.push_back(point);
        return Stage.appearancePoints.back();
    }
    // Runs `frames` appearance passes (one frame each) and returns the live count.
    int Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Tick();
            RunEnemyAppearance();
        }
        return static_cast<int>(Enemies.size());
    }
};

TEST_F(Appearance, MaxCountZeroNeverProduces)
{
    AddPoint(0, 100, 0, 5, 5);
    EXPECT_EQ(Run(120), 0);
}

TEST_F(Appearance, CertainPointProducesItsCountInConsecutiveFramesAtOneSpot)
{
    AddPoint(3, 100, 0, 5, 4);
    EXPECT_EQ(Run(1), 1);
    EXPECT_EQ(Run(1), 2);
    EXPECT_EQ(Run(5), 3);
    for (const Enemy& enemy : Enemies) {
        EXPECT_EQ(enemy.actor.x, 160);
        EXPECT_EQ(enemy.actor.y, 128);
        EXPECT_EQ(enemy.actor.requestedMotion, ActionPlaced);
        EXPECT_EQ(enemy.actor.facing, 0);
        EXPECT_EQ(enemy.actor.life, 30);
    }
    EXPECT_EQ(Stage.appearancePoints[0].spawned, 3);
}

TEST_F(Appearance, ChancePointsOnlyInPlayAndAtMostOncePer60Frames)
{
    AddPoint(100, 99, 0, 5, 4);
    for (int state : {Ready, EventControl, StageResults}) {
        ActionState = state;
        EXPECT_EQ(Run(240), 0) << state;
    }
    ActionState = Playing;
    int produced = Run(600);
    EXPECT_GE(produced, 7);   // ten ticks at 99 %
    EXPECT_LE(produced, 10);
    for (const Enemy& enemy : Enemies) {
        EXPECT_EQ(enemy.actor.requestedMotion, ActionAppeared);
    }
}

TEST_F(Appearance, OnlyPointsOnScreenAndInsideTheMap)
{
    struct Case {
        int scrollX;
        int tileX;
        bool produces;
    };
    for (Case c : std::vector<Case>{{0, 20, false}, {0, 19, true}, {32, 0, false}, {32, 1, true},
                                    {640, 39, true}}) {
        Stage.appearancePoints.clear();
        Enemies.clear();
        ScrollX = c.scrollX;
        AddPoint(1, 100, 0, c.tileX, 3);
        EXPECT_EQ(Run(1) == 1, c.produces) << c.scrollX << " " << c.tileX;
    }
}

TEST_F(Appearance, WidthHundredStartsAScreenToTheLeft)
{
    AddPoint(1, 100, 100, 10, 3);
    Run(1);
    ASSERT_EQ(Enemies.size(), 1u);
    EXPECT_EQ(Enemies[0].actor.x, 320 - 640 - 32);
    EXPECT_LT(Enemies[0].actor.x + 32, ScrollX);
}

TEST_F(Appearance, ScatterStaysWithinTheRandomWidth)
{
    AddPoint(40, 100, 2, 10, 3);
    Run(40);
    bool left = false;
    bool right = false;
    for (const Enemy& enemy : Enemies) {
        int offset = enemy.actor.x - 320;
        EXPECT_EQ(offset % 32, 0);
        EXPECT_LE(std::abs(offset), 64);
        left = left || offset < 0;
        right = right || offset > 0;
    }
    EXPECT_TRUE(left && right);
}

TEST_F(Appearance, RespawnReopensEveryPoint)
{
    AddPoint(2, 100, 0, 5, 3);
    Run(3);
    ASSERT_EQ(Enemies.size(), 2u);
    ResetEnemiesForRespawn();
    EXPECT_TRUE(Enemies.empty());
    EXPECT_EQ(Run(3), 2);
}

// The boss music is started by the boss's arrival and never restarted by a
// later one: a second boss arriving while it plays leaves it alone. To see
// that, the boss track is made to play once (a short tone, not looping) before
// the second arrival; had the arrival restarted it, it would loop for good.
TEST_F(Appearance, BossArrivalStartsTheBossMusicOnceAndNeverRestartsIt)
{
    const std::string dir = MakeTempDir("boss-music");
    ASSERT_TRUE(WriteToneWav(dir + "/stage.wav", 5000));
    ASSERT_TRUE(WriteToneWav(dir + "/boss.wav", 300));
    Stage.musicHandles = {LoadSound(dir + "/stage.wav", 3), LoadSound(dir + "/boss.wav", 3)};
    const int stageMusic = Stage.musicHandles[MusicStage];
    const int bossMusic = Stage.musicHandles[MusicBoss];
    ASSERT_NE(bossMusic, -1);
    Stage.BossList = {kind};
    AddPoint(2, 100, 0, 5, 3);
    PlaySound(stageMusic, true);

    Run(1);
    EXPECT_FALSE(SoundPlaying(stageMusic));
    EXPECT_TRUE(SoundPlaying(bossMusic));

    StopSound(bossMusic);
    PlaySound(bossMusic, false);
    Run(1);
    ASSERT_EQ(Enemies.size(), 2u);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (SoundPlaying(bossMusic) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(SoundPlaying(bossMusic)) << "the second boss restarted the boss music";
    EXPECT_FALSE(SoundPlaying(stageMusic));
}

// A new enemy's first update: a walking kind is set down on the floor below
// its point, a flying one stays where it appeared. One that appeared by chance
// plays the emerge sound and grows out of the ground for 30 frames before it
// behaves; a placed one behaves from the next frame, silently.
TEST_F(Appearance, ANewEnemyIsSetDownAndOneThatAppearedByChanceEmerges)
{
    const std::string dir = MakeTempDir("emerge");
    ASSERT_TRUE(WriteToneWav(dir + "/emerge.wav", 500));
    SystemSounds[SoundEmerge] = LoadSound(dir + "/emerge.wav", 3);
    const int emerge = SystemSounds[SoundEmerge];
    ASSERT_NE(emerge, -1);
    struct Case {
        const char* name;
        int actionCode;
        int flying;
        int y;               // after the first update
        bool sound;
        int counter;         // the emerge counter after the first update
        int emergingFrames;  // further updates before it behaves
    };
    const Case cases[] = {
        {"placed walker", ActionPlaced, 0, FloorY - 32, false, 0, 0},
        {"placed flyer", ActionPlaced, 1, 100, false, 0, 0},
        {"walker appeared by chance", ActionAppeared, 0, FloorY - 32, true, 30, 31},
    };
    for (const Case& c : cases) {
        Enemies.clear();
        StopSound(emerge);
        EnemyDefs[kind].flying = c.flying;
        AddEnemy(kind, 320, 100);
        Enemies[0].actor.requestedMotion = c.actionCode;
        Tick();
        UpdateEnemies();
        EXPECT_EQ(Enemies.at(0).actor.y, c.y) << c.name;
        EXPECT_EQ(SoundPlaying(emerge), c.sound) << c.name;
        EXPECT_EQ(Enemies.at(0).actor.blinkTimer, c.counter) << c.name;
        for (int frame = 0; frame < c.emergingFrames; ++frame) {
            EXPECT_EQ(Enemies.at(0).actor.requestedMotion, ActionEmerging) << c.name << ", frame " << frame;
            Tick();
            UpdateEnemies();
        }
        EXPECT_EQ(Enemies.at(0).actor.requestedMotion, 0) << c.name;  // its current motion: it behaves
        EXPECT_EQ(Enemies.at(0).actor.blinkTimer, 0) << c.name;
    }
    SystemSounds[SoundEmerge] = -1;
}

}  // namespace
