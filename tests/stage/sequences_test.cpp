// The action stage's sequences: the boss explosions, the results tally with
// its bonuses and where it leads, the player going down and the Ready display.
#include "support/action_world.h"

#include "actors/bonuses.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "actors/stage_music.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"
#include "stage/stage_loading.h"
#include "support/fixture_game.h"
#include "support/wav_writer.h"
#include "world/map.h"

namespace {

// Drives the sequence functions straight from the test, without the game's main loop, on the small
// stage that ActionWorld builds afresh for each test.
class Sequences : public ActionWorld {
protected:
    // Runs `run` once per 16 ms frame (the fade overlay included) until `done`.
    template <class Run, class Done>
    int FramesUntil(Run run, Done done, int limit = 2000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            run();
            DrawFadeOverlay();
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(Sequences, BossDefeatBurstsTheOthersThenExplodesForThreeSeconds)
{
    int boss = AddEnemyKind(BoxActor(64, 64, 1));
    int minion = AddEnemyKind(BoxActor(32, 32, 1));
    // BossList holds enemy kinds, not positions in Enemies: here the boss is kind 0 but the second
    // live enemy.
    Stage.BossList = {boss};
    AddEnemy(minion, 100, 100);
    AddEnemy(boss, 300, 100);
    AddEnemy(minion, 200, 100);
    ActionState = BossDefeated;
    Tick();
    RunBossDefeated();
    EXPECT_TRUE(Enemies.empty());
    ASSERT_EQ(Effects.size(), 2u);  // one burst per ordinary enemy
    EXPECT_EQ(Effects[0].kind, EffectBurst);
    // The ordinary enemies' bursts are dropped so that the loop at the end sees just the boss's
    // own.
    Effects.clear();
    int frames = FramesUntil([] { RunBossDefeated(); }, [] { return ActionState == StageResults; });
    // At 16 ms a frame, 188 to 190 frames pass: 188 * 16 = 3008, while 187 * 16 = 2992 is too
    // short.
    EXPECT_GE(frames * 16, 3000);
    EXPECT_LE(frames * 16, 3000 + 48);
    EXPECT_GT(Effects.size(), 10u);
    for (const Effect& effect : Effects) {
        EXPECT_EQ(effect.kind, EffectBossBurst);
        // The boss stands at x = 300 and is 64 wide, and the stage's effects are 16 wide. A point
        // across the boss, 300 to 364, less half an effect gives 292 to 356.
        EXPECT_GE(effect.x, 300 - 8);
        EXPECT_LE(effect.x, 300 - 8 + 64);
    }
}

TEST_F(Sequences, ResultsAddTheBonusesAndLeadOn)
{
    struct Case {
        int playMode;
        int stage;
        int stageCount;
        int scene;
        int stageIndex;
    };
    // With two stages, stage 0 has a successor and stage 1 is the last. Stages-only play goes
    // straight on to the next stage or to the ending, while story play goes to an adventure scene
    // both times. StageIndex ends one past the finished stage in each case.
    for (Case c : std::vector<Case>{{PlayStagesOnly, 0, 2, SceneAction, 1},
                                    {PlayStagesOnly, 1, 2, SceneEnding, 2},
                                    {PlayStory, 0, 2, SceneAdventure, 1},
                                    {PlayStory, 1, 2, SceneAdventure, 2}}) {
        // The case before has left the sequence and the fade at their ends, so both start over
        // here.
        ResetSequences();
        ResetFade();
        Scene = SceneAction;
        PlayMode = c.playMode;
        StageCount = c.stageCount;
        CurrentStage = c.stage;
        ActionState = StageResults;
        Score = 1000;
        ClearBonus = 1500;
        NoDamageBonus = 2000;
        TimeBonus = 2400;
        int frames = FramesUntil([] { RunResults(); }, [] { return ActionState == StageStart; });
        // The sum is 8265 ms, so at least 517 frames must pass. A timeout's -1 fails here too.
        EXPECT_GT(frames * 16, 500 + 1500 + 3 * 1000 + 2500 + 765) << c.playMode << " " << c.stage;
        // The three bonuses are added once each: 1000 + 1500 + 2000 + 2400 = 6900.
        EXPECT_EQ(Score, 1000 + 1500 + 2000 + 2400);
        EXPECT_EQ(LastScore, Score);
        EXPECT_EQ(StageIndex, c.stageIndex);
        EXPECT_EQ(Scene, c.scene);
    }
}

TEST_F(Sequences, PlayerDownShattersAndLeadsToReadyOrGameOver)
{
    // With lives left the sequence must end in Ready, and with none in GameOver.
    for (int lives : {2, 0}) {
        ResetSequences();
        ResetFade();
        GamePlayer.lives = lives;
        Effects.clear();
        ActionState = PlayerDown;
        EffectKinds[4] = BoxEffect(16, 1, 0, 50);
        // Three effects of the same kind differ only in origin: the player's side, a bare position
        // and the enemy side. The first frame of the sequence must remove the first two and keep
        // the third, whose side is 1.
        SpawnEffectFromActor(64, 300, 1, PlayerDef, 0, 0, 4);
        SpawnEffectAt(100, 100, 4);
        SpawnEffectFromActor(64, 300, 1, BoxActor(32, 32, 1), 0, 0, 4);
        Tick();
        RunPlayerDown();
        ASSERT_EQ(Effects.size(), 1u);  // only the enemies' effect is left
        EXPECT_EQ(Effects[0].side, 1);
        EXPECT_EQ(GamePlayer.actor.blinkTimer, 9999999);
        // The result can be ignored because a timeout leaves the list empty and the size check
        // below stops the test.
        FramesUntil([] { RunPlayerDown(); }, [] { return !PlayerFragments.empty(); });
        ASSERT_EQ(PlayerFragments.size(), 80u);
        for (const Fragment& fragment : PlayerFragments) {
            // A fragment with both speeds zero would hang in place instead of flying apart, so one
            // speed alone may be zero.
            EXPECT_FALSE(fragment.vx == 0 && fragment.vy == 0);
            EXPECT_GE(fragment.vx, -7);
            EXPECT_LE(fragment.vx, 8);
        }
        FramesUntil([] { RunPlayerDown(); }, [] { return ActionState != PlayerDown; });
        EXPECT_EQ(ActionState, lives > 0 ? Ready : GameOver);
    }
}

TEST_F(Sequences, ReadyShowsTwoSecondsFromItsStartThenPlays)
{
    ActionState = Ready;
    int frames = FramesUntil([] { RunReady(); }, [] { return ActionState == Playing; });
    // Exactly 125 frames make 2000 ms, and up to 128 frames are accepted.
    EXPECT_GE(frames * 16, 2000);
    EXPECT_LE(frames * 16, 2000 + 48);
    EXPECT_EQ(ControlLock, 0);
    EXPECT_EQ(GamePlayer.actor.blinkTimer, 80);
    EXPECT_EQ(GamePlayer.actor.life, PlayerDef.life);
    EXPECT_EQ(RemainingTime, 400000);
    // SetUp emptied the effects, so the last one here was added while Ready ran.
    ASSERT_FALSE(Effects.empty());
    EXPECT_EQ(Effects.back().kind, EffectAppear);
}

// A boss that comes into view during Ready starts the boss music; the end of
// Ready then leaves it playing alone. Without a boss, Ready starts the stage music.
TEST_F(Sequences, ReadyStartsTheStageMusicUnlessTheBossMusicPlays)
{
    const std::string dir = MakeTempDir("ready-music");
    ASSERT_TRUE(WriteToneWav(dir + "/tone.wav", 5000));
    // The same file is loaded twice so that each track has its own handle and can be started,
    // stopped and queried apart from the other.
    Stage.musicHandles = {LoadSound(dir + "/tone.wav", 3), LoadSound(dir + "/tone.wav", 3)};
    const int stageMusic = Stage.musicHandles[MusicStage];
    const int bossMusic = Stage.musicHandles[MusicBoss];
    ASSERT_NE(bossMusic, -1);
    for (bool bossCame : {false, true}) {
        // The first case ends with the stage music playing, which would spoil the second case's
        // check that it is silent.
        StopSound(stageMusic);
        StopSound(bossMusic);
        ResetSequences();
        ResetFade();
        ActionState = Ready;
        int frame = 0;
        FramesUntil(
            [&] {
                RunReady();
                // The boss music starts once, on the tenth frame, about 160 ms into a display of
                // two seconds, so it is already playing when Ready ends. The counter moves only in
                // the boss case.
                if (bossCame && ++frame == 10) PlaySound(bossMusic, true);
            },
            [] { return ActionState == Playing; });
        EXPECT_EQ(SoundPlaying(stageMusic), !bossCame) << bossCame;
        EXPECT_EQ(SoundPlaying(bossMusic), bossCame) << bossCame;
    }
    StopSound(stageMusic);
    StopSound(bossMusic);
}

}  // namespace
