// Sounds with several buffers, and streamed music, on the dummy audio driver.
#include "platform/platform_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using AudioTest = HeadlessPlatform;

// Asks the condition every 10 ms and returns at the first true, so a passing test waits only as
// long as the sound needs and the timeout is paid in full only on failure. The steady clock keeps
// a change of the system time from stretching or cutting the wait.
bool WaitUntil(bool (*condition)(int), int handle, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition(handle)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A last look after the deadline: the condition may have come true during the final sleep, and
    // a timeout of 0 still asks once.
    return condition(handle);
}

// WaitUntil takes a plain function pointer, so the opposite of SoundPlaying needs a function of
// its own.
bool NotPlaying(int handle)
{
    return !SoundPlaying(handle);
}

TEST_F(AudioTest, SoundPlaysStopsAndEnds)
{
    WriteWav("beep.wav", 100);
    const int beep = LoadSound("beep.wav", 2);
    ASSERT_NE(beep, -1);
    EXPECT_FALSE(SoundPlaying(beep));
    EXPECT_EQ(PlaySound(beep, false), 0);
    EXPECT_TRUE(SoundPlaying(beep));
    StopSound(beep);
    EXPECT_FALSE(SoundPlaying(beep));
    EXPECT_EQ(PlaySound(beep, false), 0);
    // The limit is thirty times the sound's length, so a slow machine passes and only a sound that
    // never ends fails.
    EXPECT_TRUE(WaitUntil(NotPlaying, beep, 3000)) << "a 100 ms sound should end on its own";
}

TEST_F(AudioTest, ReleasedSoundStopsAndItsHandleDoesNothing)
{
    WriteWav("loop.wav", 100);
    const int loop = LoadSound("loop.wav", 1);
    // The same file loaded twice gives two sounds; this one shows below that releasing the first
    // takes nothing from it.
    const int other = LoadSound("loop.wav", 1);
    ASSERT_NE(loop, -1);
    ASSERT_EQ(PlaySound(loop, true), 0);
    ReleaseSound(loop);
    // The sound was looping and would not have ended by itself, so the silence comes from the
    // release.
    EXPECT_FALSE(SoundPlaying(loop));
    EXPECT_EQ(PlaySound(loop, false), -1);
    ReleaseSound(loop);  // twice is harmless
    ReleaseSound(-1);
    EXPECT_EQ(PlaySound(other, false), 0) << "other sounds are untouched";
    // A caller still holding the released handle must not find another sound behind it, even when
    // the same file is loaded again.
    EXPECT_NE(LoadSound("loop.wav", 1), loop) << "handles are never reused";
}

TEST_F(AudioTest, LoopingSoundKeepsPlayingUntilStopped)
{
    WriteWav("beep.wav", 30);
    const int beep = LoadSound("beep.wav", 1);
    ASSERT_EQ(PlaySound(beep, true), 0);
    // 200 ms is more than six times the file's 30 ms, so a sound still playing afterwards must
    // have looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(SoundPlaying(beep));
    StopSound(beep);
    EXPECT_FALSE(SoundPlaying(beep));
}

TEST_F(AudioTest, ManyPlaysOfManySoundsNeverRunOutOfChannels)
{
    WriteWav("long.wav", 2000);
    std::vector<int> sounds;
    // Twelve sounds with 3 buffers each make 36. The five rounds below ask each sound for 5 plays,
    // so the last two rounds come when it has no unused buffer left, and they must still return 0.
    // At 2000 ms a play is not expected to end in between.
    for (int i = 0; i < 12; ++i) sounds.push_back(LoadSound("long.wav", 3));
    // 36 plays at once: more than the mixer's first channels.
    for (int round = 0; round < 5; ++round)
        for (int sound : sounds) EXPECT_EQ(PlaySound(sound, false), 0);
    for (int sound : sounds) EXPECT_TRUE(SoundPlaying(sound));
    // One stop ends the sound however many of its plays were running, and reaches no other handle.
    StopSound(sounds[0]);
    EXPECT_FALSE(SoundPlaying(sounds[0]));
    EXPECT_TRUE(SoundPlaying(sounds[1]));
}

TEST_F(AudioTest, MusicStreamsLoopsAndStops)
{
    WriteWav("tune.wav", 50);
    EXPECT_FALSE(MusicPlaying());
    ASSERT_EQ(PlayMusic("tune.wav"), 0);
    // Four times the tune's 50 ms, so it has passed its end several times.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(MusicPlaying()) << "music loops past its end";
    EXPECT_EQ(PlayMusic("absent.mp3"), -1);
    EXPECT_TRUE(MusicPlaying()) << "a music file that fails to load leaves the current one playing";
    StopMusic();
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(AudioTest, MissingOrUndecodableSoundIsMinusOne)
{
    // A file that exists but holds no audio, to tell a failed decode from a missing file; both
    // must give -1.
    std::FILE* junk = std::fopen("junk.mp3", "wb");
    std::fputs("no sound here", junk);
    std::fclose(junk);
    EXPECT_EQ(LoadSound("absent.mp3", 1), -1);
    EXPECT_EQ(LoadSound("junk.mp3", 1), -1);
    EXPECT_EQ(PlayMusic("junk.mp3"), -1);
}

// Sound levels outlast a platform restart, so a new platform for the next test would not reset
// them. Tests that change levels or muting use this fixture, which puts both back by hand.
class SoundLevelTest : public AudioTest {
protected:
    void TearDown() override
    {
        SetSoundLevels(10, 10);
        SetSoundMuted(false);
        AudioTest::TearDown();
    }
};

TEST_F(SoundLevelTest, LevelsBecomeMixerVolumes)
{
    EXPECT_EQ(MixerMusicVolume(), 128) << "full until set";
    EXPECT_EQ(MixerEffectsVolume(), 128);
    struct Case {
        int level;
        int volume;
    };
    // The volume is level * 128 / 10 rounded to the nearest: 8 gives 102.4, so 102, and 1 gives
    // 12.8, so 13, where cutting off the fraction would give 12. Levels outside 0 to 10 are
    // clamped first: -3 counts as 0 and 12 as 10.
    for (Case c : {Case{0, 0}, Case{10, 128}, Case{8, 102}, Case{5, 64}, Case{1, 13}, Case{-3, 0}, Case{12, 128}}) {
        // Effects get 10 minus the clamped level, so music at 8 goes with effects at 2 and a
        // mix-up of the two arguments shows.
        SetSoundLevels(c.level, 10 - (c.level < 0 ? 0 : c.level > 10 ? 10 : c.level));
        EXPECT_EQ(MixerMusicVolume(), c.volume) << "music at " << c.level;
        SetSoundLevels(10, c.level);
        EXPECT_EQ(MixerEffectsVolume(), c.volume) << "effects at " << c.level;
    }
}

TEST_F(SoundLevelTest, MutingSilencesBothAndLeavesTheLevelsAsTheyWere)
{
    SetSoundLevels(8, 3);
    SetSoundMuted(true);
    EXPECT_EQ(MixerMusicVolume(), 0);
    EXPECT_EQ(MixerEffectsVolume(), 0);
    // Different levels from those set before muting, so the volumes after unmuting tell which pair
    // won: 9 and 4 give 115 and 51, where 8 and 3 would give 102 and 38.
    SetSoundLevels(9, 4);
    EXPECT_EQ(MixerMusicVolume(), 0) << "levels set while muted wait for the unmuting";
    SetSoundMuted(false);
    EXPECT_EQ(MixerMusicVolume(), 115);
    EXPECT_EQ(MixerEffectsVolume(), 51);
}

TEST_F(SoundLevelTest, MusicStartedLaterAndChannelsAddedLaterKeepTheLevels)
{
    // Set before any music or extra channel exists, so both have to pick up level 5, volume 64,
    // when they start.
    SetSoundLevels(5, 5);
    WriteWav("tune.wav", 50);
    ASSERT_EQ(PlayMusic("tune.wav"), 0);
    EXPECT_EQ(MixerMusicVolume(), 64);
    // More plays at once than the mixer's first channels: it grows.
    WriteWav("long.wav", 2000);
    const int sound = LoadSound("long.wav", 40);
    for (int play = 0; play < 40; ++play) ASSERT_EQ(PlaySound(sound, false), 0);
    EXPECT_GT(CountPlatformResources().mixerChannels, 16);
    EXPECT_EQ(MixerEffectsVolume(), 64) << "every channel, the new ones too";
}

TEST_F(SoundLevelTest, MusicTracksPlayedAsSoundsFollowTheMusicLevel)
{
    WriteWav("theme.wav", 2000);
    WriteWav("hit.wav", 2000);
    const int theme = LoadMusicSound("theme.wav", 3);
    const int hit = LoadSound("hit.wav", 3);
    // Music at 3 is 38.4, so 38; effects at 7 are 89.6, so 90. The two differ, so each sound shows
    // which level it follows.
    SetSoundLevels(3, 7);
    ASSERT_EQ(PlaySound(theme, true), 0);
    ASSERT_EQ(PlaySound(hit, false), 0);
    EXPECT_EQ(MixerSoundVolume(theme), 38);
    EXPECT_EQ(MixerSoundVolume(hit), 90);
    EXPECT_EQ(MixerEffectsVolume(), 90) << "the theme takes no effect's channel";
    SetSoundLevels(9, 1);
    EXPECT_EQ(MixerSoundVolume(theme), 115) << "a change reaches a track already playing";
    EXPECT_EQ(MixerSoundVolume(hit), 13);
    SetSoundMuted(true);
    // Muted but still playing reads 0; the -1 further down means that the track is not playing at
    // all.
    EXPECT_EQ(MixerSoundVolume(theme), 0);
    SetSoundMuted(false);
    StopSound(theme);
    EXPECT_EQ(MixerSoundVolume(theme), -1) << "not playing";
}

// A stage's theme and its boss theme, and the scenes' music, share one stream:
// each play takes it over, and each stop ends only its own.
TEST_F(AudioTest, MusicTracksStreamOneAtATime)
{
    // Long enough that no track should end by itself during the test, which matters for the stage
    // theme when it is played without looping below.
    WriteWav("stage.wav", 3000);
    WriteWav("boss.wav", 3000);
    WriteWav("scene.wav", 3000);
    const int stage = LoadMusicSound("stage.wav", 3);
    const int boss = LoadMusicSound("boss.wav", 3);
    ASSERT_GE(stage, 0);
    ASSERT_GE(boss, 0);
    EXPECT_FALSE(SoundPlaying(stage)) << "loaded, not yet played";
    StopSound(stage);  // stopping a track that never played does nothing
    ASSERT_EQ(PlaySound(stage, true), 0);
    EXPECT_TRUE(SoundPlaying(stage));
    EXPECT_FALSE(MusicPlaying()) << "the scenes' music is not playing";
    StopSound(boss);
    EXPECT_TRUE(SoundPlaying(stage)) << "stopping another track leaves this one";
    ASSERT_EQ(PlaySound(boss, true), 0);
    EXPECT_TRUE(SoundPlaying(boss));
    EXPECT_FALSE(SoundPlaying(stage)) << "the boss theme took the stream";
    StopSound(boss);
    EXPECT_FALSE(SoundPlaying(boss));

    ASSERT_EQ(PlaySound(stage, true), 0);
    StopMusic();
    EXPECT_TRUE(SoundPlaying(stage)) << "stopping the scenes' music leaves a track";
    ASSERT_EQ(PlayMusic("scene.wav"), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(SoundPlaying(stage));
    StopSound(stage);
    EXPECT_TRUE(MusicPlaying()) << "stopping a track that lost the stream leaves the scene's music";
    ASSERT_EQ(PlaySound(stage, false), 0);
    EXPECT_FALSE(MusicPlaying());
    StopMusic();
    EXPECT_TRUE(SoundPlaying(stage)) << "the scene's music, already stopped, is let go without stopping the track";

    // Released while playing, or left to the shutdown: nothing stays behind.
    ReleaseSound(stage);
    EXPECT_FALSE(SoundPlaying(stage));
    EXPECT_EQ(PlaySound(stage, true), -1);
    // Only the boss theme is still counted: the released stage theme is gone, and the scene's
    // music was never loaded as a sound.
    EXPECT_EQ(CountPlatformResources().sounds, 1);
    ASSERT_EQ(PlaySound(boss, true), 0);
    PlatformShutdown();
    EXPECT_EQ(PlaySound(boss, false), -1);
}

// Unlike LoadSound, which returns -1 for such a file, LoadMusicSound gives a valid handle as long
// as the file exists, and the failure shows only when it is played.
TEST_F(AudioTest, MusicTrackThatDoesNotDecodeGivesAHandleThatPlaysNothing)
{
    std::ofstream("broken.mp3", std::ios::binary) << "not a sound at all";
    const int theme = LoadMusicSound("broken.mp3", 1);
    ASSERT_GE(theme, 0) << "found: the handle stays, playing nothing";
    EXPECT_EQ(PlaySound(theme, true), -1);
    EXPECT_FALSE(SoundPlaying(theme));
    EXPECT_EQ(LoadMusicSound("missing.mp3", 1), -1);
}

// Nothing sets the levels again after the restart: 2 gives 25.6, so 26, and 7 gives 89.6, so 90.
TEST_F(SoundLevelTest, LevelsOutliveARestartOfThePlatform)
{
    SetSoundLevels(2, 7);
    PlatformShutdown();
    ASSERT_TRUE(PlatformStart(config));
    EXPECT_EQ(MixerMusicVolume(), 26);
    EXPECT_EQ(MixerEffectsVolume(), 90);
}


// The browser's music arrives after the rest of the game: what is asked of it
// meanwhile is held and carried out when it arrives.
class MusicOnItsWayTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // Raised before a test loads anything, so a music file that is not there yet counts as on
        // its way and not as missing.
        SetMusicOnItsWay(true);
    }
    void TearDown() override
    {
        // Also covers a test that a failed ASSERT ended before it cleared the flag itself.
        SetMusicOnItsWay(false);
        AudioTest::TearDown();
    }
    // Only writes the files; the platform is told of the arrival by SetMusicOnItsWay(false), which
    // the tests call afterwards. An empty list leaves the folder without music, an arrival that
    // brought nothing.
    static void Arrive(const std::vector<std::string>& files)
    {
        std::filesystem::create_directories("late");
        for (const std::string& file : files) WriteWav(file, 3000);
    }
};

TEST_F(MusicOnItsWayTest, HeldPlaysMeanWhatTheyWillAndTheLastStartsOnArrival)
{
    WriteWav("here.wav", 3000);
    const int stage = LoadMusicSound("late/stage.wav", 3);
    const int boss = LoadMusicSound("late/boss.wav", 3);
    ASSERT_GE(stage, 0) << "a track on its way has a handle";
    ASSERT_GE(boss, 0);
    EXPECT_EQ(LoadSound("late/effect.wav", 1), -1) << "effects are never waited for";
    EXPECT_FALSE(SoundPlaying(stage)) << "loaded, not yet played";

    ASSERT_EQ(PlayMusic("here.wav"), 0);
    ASSERT_EQ(PlaySound(stage, true), 0);
    EXPECT_TRUE(SoundPlaying(stage)) << "a held play counts as playing";
    EXPECT_FALSE(MusicPlaying()) << "the held track took the stream over from the scene's music";
    ASSERT_EQ(PlayMusic("late/scene.wav"), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(SoundPlaying(stage)) << "only the last play asked for is held";
    ASSERT_EQ(PlaySound(boss, true), 0);
    EXPECT_FALSE(MusicPlaying());
    StopSound(boss);
    EXPECT_FALSE(SoundPlaying(boss)) << "a held play can be stopped";
    // The play left held when the music arrives. The scene's music and the boss theme asked for
    // earlier were replaced or stopped and must not start.
    ASSERT_EQ(PlaySound(stage, true), 0);

    Arrive({"late/stage.wav", "late/boss.wav", "late/scene.wav"});
    SetMusicOnItsWay(false);
    EXPECT_TRUE(SoundPlaying(stage));
    // SoundPlaying is true for a held play too, so only a mixer volume other than -1 shows that
    // the track has really started.
    EXPECT_NE(MixerSoundVolume(stage), -1) << "the held play streams now";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(SoundPlaying(stage));
    ASSERT_EQ(PlaySound(boss, true), 0) << "every held track read its file on arrival";
    EXPECT_NE(MixerSoundVolume(boss), -1);
    EXPECT_EQ(PlayMusic("late/absent.wav"), -1) << "once the music is there, a missing file is missing";
    EXPECT_TRUE(SoundPlaying(boss));
}

TEST_F(MusicOnItsWayTest, MusicThatNeverArrivesPlaysNothing)
{
    const int stage = LoadMusicSound("late/stage.wav", 1);
    ASSERT_EQ(PlaySound(stage, false), 0);
    Arrive({});
    SetMusicOnItsWay(false);
    // The held play counted as playing until the flag was cleared; with no file to read, it is
    // dropped then.
    EXPECT_FALSE(SoundPlaying(stage));
    EXPECT_EQ(PlaySound(stage, false), -1) << "its handle plays nothing, as an undecodable track's";

    // The waiting state can be entered again while the platform runs, this time to hold the
    // scene's music in place of a track.
    SetMusicOnItsWay(true);
    ASSERT_EQ(PlayMusic("late/scene.wav"), 0);
    StopMusic();
    EXPECT_FALSE(MusicPlaying()) << "a held scene music can be stopped";
    ASSERT_EQ(PlayMusic("late/scene.wav"), 0);
    SetMusicOnItsWay(false);
    EXPECT_FALSE(MusicPlaying());
}

} // namespace
