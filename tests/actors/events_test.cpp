// In-stage events: triggers, control events with their walk, dialogue timing
// and skipping, and one play per stage load.
#include "support/action_world.h"

#include <filesystem>
#include <fstream>

#include "actors/events.h"
#include "actors/player.h"
#include "actors/stage_music.h"
#include "adventure/skip_hold.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/stage_loading.h"
#include "support/fixture_game.h"
#include "support/wav_writer.h"
#include "world/map.h"

namespace {

class Events_ : public ActionWorld {
protected:
    EventDef& AddEvent(int pointX, std::vector<std::string> lines, int flags = 0, int walkFrames = 0)
    {
        EventDef event;
        event.texts = std::move(lines);
        event.faceIndexes.assign(event.texts.size(), -1);
        event.pointX = pointX;
        event.pointY = 100;
        event.eventFlags = flags;
        event.walkFrames = walkFrames;
        StageEvents.push_back(event);
        return StageEvents.back();
    }
    // Frames of 100 ms with the triggers, the event update and `mask` pressed.
    void Frames(int count, int ms = 100, int mask = 0)
    {
        for (int i = 0; i < count; ++i) {
            FeedInput(mask);
            Tick(ms);
            CheckEventTriggers();
            if (ActionState == Playing || ActionState == EventControl) UpdateEvents();
        }
    }
};

const std::string Line20(20, 'a');

TEST_F(Events_, PointComesIntoViewOnlyInPlay)
{
    AddEvent(700, {Line20});
    Frames(1);
    EXPECT_EQ(ActiveEvent, -1);
    ScrollX = 100;
    ActionState = Ready;
    Frames(1);
    EXPECT_EQ(ActiveEvent, -1);
    ActionState = Playing;
    Frames(1);
    EXPECT_EQ(ActiveEvent, 0);
    EXPECT_EQ(StageEvents[0].triggered, 1);
    EXPECT_EQ(ActionState, Playing);  // a dialogue alone leaves play running
}

TEST_F(Events_, TwentyByteLineLastsThreeSecondsAndTheButtonDoesNotSkipIt)
{
    AddEvent(100, {Line20, Line20});
    Frames(1, 100);  // starts, shows line 0 for 100 ms
    Frames(28, 100, 0x10);
    EXPECT_EQ(ActiveEvent, 0);
    Frames(1, 100);  // 3000 ms: on to the second line
    Frames(29, 100);
    EXPECT_EQ(ActiveEvent, 0);
    Frames(1, 100);
    EXPECT_EQ(ActiveEvent, -1);
}

TEST_F(Events_, ALineIsTimedByItsTextWithTheKeyNamesFilledIn)
{
    // "{attack}" + 9 bytes reads "Z" + 9 bytes: (10 + 10) x 100 ms, not (17 + 10) x 100 ms.
    AddEvent(100, {"{attack}" + std::string(9, 'a')});
    Frames(19, 100);
    EXPECT_EQ(ActiveEvent, 0);
    Frames(1, 100);
    EXPECT_EQ(ActiveEvent, -1);
}

TEST_F(Events_, ControlEventWalksThenTalksAndTheButtonSkips)
{
    AddEvent(100, {Line20, Line20}, 1, -30);
    GamePlayer.actor.facing = 1;
    Frames(1, 16);
    EXPECT_EQ(ActionState, EventControl);
    EXPECT_EQ(ControlLock, 3);
    int walked = 1;
    while (GamePlayer.actor.requestedMotion == MotionEventWalk && walked < 100) {
        EXPECT_EQ(GamePlayer.actor.facing, 0);
        GamePlayer.actor.requestedMotion = 0;  // the player update takes it each frame
        Frames(1, 16);
        ++walked;
    }
    EXPECT_EQ(walked, 31);
    // The button now skips each line at once.
    Frames(1, 16, 0x10);
    Frames(1, 16, 0);
    Frames(1, 16, 0x10);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_EQ(ActionState, Playing);
    EXPECT_EQ(ControlLock, 0);
}

TEST_F(Events_, ControlEventReplacesARunningDialogue)
{
    AddEvent(100, {Line20});
    AddEvent(800, {Line20}, 1, 0);
    Frames(2);
    EXPECT_EQ(ActiveEvent, 0);
    ScrollX = 300;
    Frames(1);
    EXPECT_EQ(ActiveEvent, 1);
    EXPECT_EQ(ActionState, EventControl);
}

TEST_F(Events_, NoReplayAfterARespawn)
{
    AddEvent(100, {Line20}, 1, 0);
    Frames(2);
    CancelActiveEvent();
    ActionState = Playing;
    ControlLock = 0;
    Frames(5);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_EQ(ActionState, Playing);
}

// While an event holds the player, up and special attack are the reader's.
TEST_F(Events_, InAControlEventUpReadsBackTheLastLinesAndTheLineWaits)
{
    AddEvent(100, {"first line", "second line", Line20}, 1, 0);
    Frames(1, 16);        // starts with no walk: the first line shows
    Frames(1, 16, 0x10);  // attack: on to the second
    Frames(1, 16);
    Frames(1, 16, 0x8);   // up
    ASSERT_TRUE(DialogueHistory.open);
    ASSERT_EQ(DialogueHistory.entries.size(), 2u);
    EXPECT_EQ(DialogueHistory.entries[0].lines, MessageLines{"first line"});
    EXPECT_EQ(DialogueHistory.entries[1].lines, MessageLines{"second line"});
    Frames(100, 100);  // ten seconds, far past the line's time
    EXPECT_EQ(ActiveEvent, 0);
    EXPECT_EQ(DialogueHistory.entries.size(), 2u) << "no line went by under the history";
    Frames(1, 16, 0x10);  // attack closes it without skipping the line
    EXPECT_FALSE(DialogueHistory.open);
    EXPECT_EQ(DialogueHistory.entries.size(), 2u);
    Frames(1, 16);
    Frames(1, 16, 0x10);
    Frames(1, 16);
    EXPECT_EQ(DialogueHistory.entries.size(), 3u);
}

TEST_F(Events_, TheDialogueHistoryKeepsTheStagesLastSixLines)
{
    AddEvent(100, {"1", "2", "3", "4", "5", "6", "7", "8"});
    Frames(200, 100);
    ASSERT_EQ(ActiveEvent, -1);
    ASSERT_EQ(DialogueHistory.entries.size(), 6u);
    EXPECT_EQ(DialogueHistory.entries.front().lines, MessageLines{"3"});
    EXPECT_EQ(DialogueHistory.entries.back().lines, MessageLines{"8"});
}

TEST_F(Events_, ADialogueOverPlayLeavesUpAndSpecialAttackToThePlayer)
{
    AddEvent(100, {Line20});
    Frames(1);
    Frames(1, 100, 0x8);
    EXPECT_FALSE(DialogueHistory.open);
    Frames(20, 100, 0x40);  // two seconds held
    EXPECT_EQ(ActiveEvent, 0);
    Frames(8, 100);  // the line's own three seconds
    EXPECT_EQ(ActiveEvent, -1);
}

TEST_F(Events_, HoldingSpecialForASecondSkipsTheRestOfAControlEventsDialogue)
{
    AddEvent(100, {Line20, Line20, Line20}, 1, 0);
    Frames(1, 16);
    Frames((SkipHoldMs - 1) / 16, 16, 0x40);
    EXPECT_EQ(ActiveEvent, 0) << "not held a second yet";
    Frames(1, 16, 0x40);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_EQ(ActionState, Playing);
    EXPECT_EQ(ControlLock, 0);

    // Held since before the next event began: it must be let go first.
    AddEvent(100, {Line20, Line20, Line20}, 1, 0);
    Frames(100, 16, 0x40);
    EXPECT_EQ(ActiveEvent, 1);
    Frames(1, 16);
    Frames(SkipHoldMs / 16 + 1, 16, 0x40);
    EXPECT_EQ(ActiveEvent, -1);
}

// Started while the boss music plays, a music-stop event silences it for as
// long as it runs and gives the boss music back when its last line ends; the
// stage music, stopped when the boss came, stays silent.
TEST_F(Events_, MusicStopEventGivesTheBossMusicBack)
{
    const std::string dir = MakeTempDir("event-music");
    ASSERT_TRUE(WriteToneWav(dir + "/tone.wav", 5000));
    Stage.musicHandles = {LoadSound(dir + "/tone.wav", 3), LoadSound(dir + "/tone.wav", 3)};
    const int stageMusic = Stage.musicHandles[MusicStage];
    const int bossMusic = Stage.musicHandles[MusicBoss];
    ASSERT_NE(bossMusic, -1);
    PlaySound(bossMusic, true);
    AddEvent(100, {"ab"}, 2);  // a line of 2 bytes: 1200 ms
    Frames(1);
    ASSERT_EQ(ActiveEvent, 0);
    EXPECT_FALSE(SoundPlaying(bossMusic));
    Frames(10);
    EXPECT_EQ(ActiveEvent, 0);
    EXPECT_FALSE(SoundPlaying(bossMusic));
    Frames(1);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_TRUE(SoundPlaying(bossMusic));
    EXPECT_FALSE(SoundPlaying(stageMusic));
}

// Skipped, a music-stop event ends as its last line would: the music comes back.
TEST_F(Events_, ASkippedMusicStopEventGivesTheMusicBack)
{
    const std::string dir = MakeTempDir("event-skip-music");
    ASSERT_TRUE(WriteToneWav(dir + "/tone.wav", 5000));
    Stage.musicHandles = {LoadSound(dir + "/tone.wav", 3), LoadSound(dir + "/tone.wav", 3)};
    const int stageMusic = Stage.musicHandles[MusicStage];
    PlaySound(stageMusic, true);
    AddEvent(100, {Line20, Line20}, 1 | 2, 0);
    Frames(1, 16);
    ASSERT_FALSE(SoundPlaying(stageMusic));
    Frames(SkipHoldMs / 16 + 1, 16, 0x40);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_TRUE(SoundPlaying(stageMusic));
}

// The stage start loads the stage's events in story play only, and the camera
// tests their triggers in story play only: in stages-only play an event placed
// right at the start never shows.
TEST_F(Events_, StagesOnlyPlayHasNoEvents)
{
    const std::string dir = MakeTempDir("event-modes");
    EventDef event;
    event.texts = {Line20};
    event.pointX = 2;  // tiles
    event.pointY = 2;
    event.eventFlags = 1;
    EventFile file;
    file.stages = {{event}};
    file.faceNames = {{{"hero"}}};
    std::string error;
    std::filesystem::create_directories(dir + "/data");
    ASSERT_TRUE(WriteDefinitionFile(dir + "/data/ActEvent.dat", file, error)) << error;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    for (int mode : {PlayStagesOnly, PlayStory}) {
        SetGameVar(mode, VarPlayMode);
        SetGameVar(0, VarStageIndex);
        StageEvents.clear();
        CancelActiveEvent();
        ActionState = StageStart;
        StageStartLoading();
        ActionState = Playing;
        ControlLock = 0;
        FollowCameraWithEvents(64, 64);
        UpdateEvents();
        const bool story = mode == PlayStory;
        EXPECT_EQ(StageEvents.size(), story ? 1u : 0u) << mode;
        EXPECT_EQ(ActiveEvent, story ? 0 : -1) << mode;
        EXPECT_EQ(ActionState, story ? EventControl : Playing) << mode;
    }
    std::filesystem::current_path(home);
}

TEST_F(Events_, ABrokenEventFileIsNamedAndTheStagePlaysWithoutEvents)
{
    const std::string dir = MakeTempDir("event-broken");
    std::filesystem::create_directories(dir + "/data");
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    SetGameVar(PlayStory, VarPlayMode);
    SetGameVar(0, VarStageIndex);
    struct Case {
        const char* bytes;   // nullptr: no event file at all
        bool warned;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"\x05\x00\x00", true}, Case{"\xff\xff\xff\x7f", true}}) {
        std::filesystem::remove("data/ActEvent.dat");
        if (c.bytes != nullptr) std::ofstream("data/ActEvent.dat", std::ios::binary) << c.bytes;
        StageEvents.assign(1, EventDef{});
        testing::internal::CaptureStderr();
        LoadStageEvents();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(StageEvents.empty());
        EXPECT_EQ(said.find("data/ActEvent.dat") != std::string::npos, c.warned) << said;
    }
    std::filesystem::current_path(home);
}

// An event's face is named with or without its extension; either way the
// line shows the face of that name.
TEST_F(Events_, FacesAreFoundWithOrWithoutTheirExtension)
{
    const std::string dir = MakeTempDir("event-faces");
    EventDef event;
    event.texts = {"a", "b", "c", "d"};
    EventFile file;
    file.stages = {{event}};
    file.faceNames = {{{"kai.png", "kai", "mira.face.bmp", "nobody.png"}}};
    std::string error;
    std::filesystem::create_directories(dir + "/data");
    ASSERT_TRUE(WriteDefinitionFile(dir + "/data/ActEvent.dat", file, error)) << error;
    Resources.names["graphic/face/kai"] = 0;
    Resources.names["graphic/face/mira.face"] = 1;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    CurrentStage = 0;
    LoadStageEvents();
    std::filesystem::current_path(home);
    Resources = ResourceRegistry{};
    ASSERT_EQ(StageEvents.size(), 1u);
    EXPECT_EQ(StageEvents[0].faceIndexes, (std::vector<int>{0, 0, 1, -1}));
}

}  // namespace
