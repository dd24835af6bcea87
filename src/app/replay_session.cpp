/*
 * Holds the run being recorded and the replay being played, and moves both on from the frame loop.
 * At the start of a frame BeginReplayFrame either hands out the next recorded frame or looks at
 * Scene and PlayMode to see a run begin or end; NoteReplayFrame then adds the frame's input to the
 * run. BeginRun keeps the starting state and EndRun adds the closing checksum and writes the
 * replay. StartPlayback puts that starting state back, and EndReplays clears both sides.
 */
#include "app/replay_session.h"

#include "actors/player_control.h"
#include "adventure/scenario_player.h"
#include "app/replay_state.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language.h"
#include "core/language_choice.h"
#include "core/rank_table.h"
#include "core/replay_store.h"
#include "core/saved_data.h"
#include "core/saved_file.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "world/action_state.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#ifndef TESSAROON_VERSION
#define TESSAROON_VERSION "unknown"
#endif

const char* const ReplayGameVersion = TESSAROON_VERSION;

namespace {

enum class RecordTo { Nothing, Folder, File };

struct Recorder {
    RecordTo to = RecordTo::Nothing;
    std::string where;
    bool inRun = false;
    // A game started straight into a stage begins its run on its first frame, not on the title.
    bool sawFrame = false;
    Replay replay;
    RankDate rankDate;     // the row the run's score made, when it made one
    bool madeRow = false;
    // The game's files do not change while it records: read them at its first run only.
    std::optional<uint32_t> contentChecksum;
};

struct Playback {
    bool running = false;
    Replay replay;
    size_t next = 0;
};

Recorder Recording;
Playback Played;
// Where runs were recorded before a replay began to play, for ResumeRecordingRuns.
RecordTo SuspendedTo = RecordTo::Nothing;
std::string SuspendedWhere;

bool RunMode(int mode) { return mode == PlayStagesOnly || mode == PlayStory; }

// The number a replay stores. PutStart reads 1 as English and anything else as Japanese, so the
// two must change together.
int LanguageNumber(Language language) { return language == Language::English ? 1 : 0; }

// Whatever is added here needs its counterpart in PutStart, or playback begins from another state
// than the run did.
ReplayStart CurrentStart()
{
    ReplayStart start;
    start.mode = PlayMode;
    start.scene = Scene;
    start.language = LanguageNumber(CurrentLanguage());
    start.storyProgress = StoryProgress;
    start.difficultyDivisor = DifficultyDivisor;
    std::copy(std::begin(ButtonMapping), std::end(ButtonMapping), start.buttonMapping.begin());
    // GameStateChecksum folds in the table's scores, so playback must start from the same ones.
    // The dates are not kept, and PutStart leaves them blank.
    for (int row = 0; row < RankRowCount; ++row) start.rankScores[row] = RankTable[row].score;
    start.clockTick = ClockTick();
    start.frameCounter = FrameCounter;
    start.previousButtons = Input.previous;
    start.fadeMode = FadeMode;
    start.fadeStep = Fade.step;
    start.fadeAccumulator = Fade.accumulator;
    start.fadeCount = Fade.count;
    start.fadeLastCompleted = Fade.lastCompleted;
    start.titleCursor = TitleMenu.cursor;
    start.stageIndex = StageIndex;
    return start;
}

void PutStart(const ReplayStart& start)
{
    PlayMode = start.mode;
    Scene = start.scene;
    const Language language = start.language == 1 ? Language::English : Language::Japanese;
    if (CurrentLanguage() != language) ApplyLanguage(language);
    StoryProgress = start.storyProgress;
    DifficultyDivisor = start.difficultyDivisor;
    std::copy(start.buttonMapping.begin(), start.buttonMapping.end(), std::begin(ButtonMapping));
    for (int row = 0; row < RankRowCount; ++row) RankTable[row] = RankEntry{start.rankScores[row], {}};
    SetClockTick(start.clockTick);
    FrameCounter = start.frameCounter;
    Input = InputMasks{};
    // Buttons held as the run began must count as already held, or the first played frame would
    // take them for new presses.
    Input.previous = start.previousButtons;
    FadeMode = start.fadeMode;
    Fade.step = start.fadeStep;
    Fade.accumulator = start.fadeAccumulator;
    Fade.count = start.fadeCount;
    Fade.lastCompleted = start.fadeLastCompleted;
    TitleMenu.cursor = start.titleCursor;
    StageIndex = start.stageIndex;
    // A run that began straight in a stage, or in its scene, begins by loading it.
    if (Scene == SceneAction) ActionState = ActionLoadStage;
    if (Scene == SceneAdventure) AdventureStep = AdventureLoadScenario;
}

// Remembers the date of the row at RankPosition for EndRun to name the replay by. A position
// outside 0 to RankRowCount - 1 means no row and leaves an earlier note as it is.
void NoteRankRow()
{
    if (RankPosition >= 0 && RankPosition < RankRowCount) {
        Recording.madeRow = true;
        Recording.rankDate = RankTable[RankPosition].date;
    }
}

// Must come before the frame's work: the random position and the start are read here, and the same
// frame's input becomes the first entry in frames.
void BeginRun()
{
    Recording.inRun = true;
    Recording.madeRow = false;
    Replay& replay = Recording.replay;
    replay = Replay{};
    replay.gameVersion = ReplayGameVersion;
    if (!Recording.contentChecksum) Recording.contentChecksum = ContentChecksum();
    replay.contentChecksum = *Recording.contentChecksum;
    const RandomPosition random = CurrentRandomPosition();
    replay.randomState = random.state;
    replay.randomIncrement = random.increment;
    replay.start = CurrentStart();
}

// The frames are cleared whether or not the write succeeded, so a replay that could not be kept is
// lost after the message.
void EndRun()
{
    Recording.inRun = false;
    Replay& replay = Recording.replay;
    // Describes the state just after the last recorded frame, the same point at which
    // PlaybackMatched compares.
    replay.endChecksum = GameStateChecksum();
    const std::vector<uint8_t> bytes = EncodeReplay(replay);
    bool kept = false;
    if (Recording.to == RecordTo::File) {
        kept = ReplaceSavedFile(Recording.where, bytes);
    } else if (Recording.to == RecordTo::Folder) {
        // A run that made a row of the table is named for that row, so the row can find it.
        const std::string name = ReplayFileName(Recording.madeRow ? Recording.rankDate : LocalDateNow());
        kept = KeepReplay(Recording.where, name, bytes);
    }
    if (!kept) std::fprintf(stderr, "Tessaroon: cannot keep the replay of this run in \"%s\"\n", Recording.where.c_str());
    replay.frames.clear();
}

} // namespace

// The fresh Recorder drops a run in progress unwritten. It also clears sawFrame, so the next frame
// may begin a run even outside the title.
void RecordRunsIntoFolder(const std::string& dir)
{
    Recording = Recorder{};
    Recording.to = RecordTo::Folder;
    Recording.where = dir;
}

void RecordRunsIntoFile(const std::string& path)
{
    Recording = Recorder{};
    Recording.to = RecordTo::File;
    Recording.where = path;
}
void StopRecordingRuns() { Recording = Recorder{}; }

void ResumeRecordingRuns()
{
    Recording = Recorder{};
    Recording.to = SuspendedTo;
    Recording.where = SuspendedWhere;
    // Play already inside a stage must not be taken for the beginning of a run; recording waits
    // until the title hands over to a mode.
    Recording.sawFrame = true;
}

std::string ReplayMismatch(const Replay& replay)
{
    if (replay.gameVersion != ReplayGameVersion) {
        return "recorded with version " + replay.gameVersion + " of the game, this is " + ReplayGameVersion;
    }
    if (replay.contentChecksum != ContentChecksum()) return "recorded against other game content";
    if (!RunMode(replay.start.mode)) return "does not start an Arcade or Story run";
    return "";
}

// A run still being recorded is dropped here. Calling EndReplays first keeps it, but then the
// target saved for ResumeRecordingRuns is Nothing.
void StartPlayback(const Replay& replay)
{
    SuspendedTo = Recording.to;
    SuspendedWhere = Recording.where;
    StopRecordingRuns();
    // Set before PutStart, which overwrites the player's button mapping, story progress and rank
    // table in memory.
    SavedDataFrozen = true;
    Played = Playback{};
    Played.running = true;
    Played.replay = replay;
    PutStart(replay.start);
    // Set last, so that nothing PutStart does can move the random numbers before the first played
    // frame.
    SetRandomPosition({replay.randomState, replay.randomIncrement});
}

bool PlaybackRunning() { return Played.running; }
size_t PlaybackFramesPlayed() { return Played.next; }

bool PlaybackMatched()
{
    return Played.next == Played.replay.frames.size() && GameStateChecksum() == Played.replay.endChecksum;
}

bool BeginReplayFrame(ReplayFrame& played)
{
    if (Played.running) {
        // With 3 frames, three calls return true and leave next at 3. Later calls return false and
        // next stays there, while running stays true, so recording is not reached until
        // EndReplays.
        if (Played.next >= Played.replay.frames.size()) return false;
        played = Played.replay.frames[Played.next++];
        return true;
    }
    if (Recording.to == RecordTo::Nothing) return false;
    // The end shows at the start of the first frame back on the title, so that frame's input is
    // not part of the replay.
    if (Recording.inRun && Scene == SceneTitle && !RunMode(PlayMode)) {
        NoteRankRow();  // the last frame of the run may have made it
        EndRun();
    }
    // A run dropped in mid-stage does not begin again here, because by then the scene is not the
    // title and sawFrame is set.
    if (!Recording.inRun && (Scene == SceneTitle || !Recording.sawFrame) && RunMode(PlayMode)) BeginRun();
    Recording.sawFrame = true;
    return false;
}

// Dropping a run clears inRun without calling EndRun, so nothing is written for it.
void NoteReplayFrame(const ReplayFrame& frame)
{
    if (!Recording.inRun) return;
    if (LanguageNumber(CurrentLanguage()) != Recording.replay.start.language) {
        // Another language lays the story's pages out anew: such a run cannot be played the same way again.
        std::fprintf(stderr, "Tessaroon: the language changed during the run; it is not kept as a replay\n");
        Recording.inRun = false;
        return;
    }
    if (NextStartPoint) {
        // Put at a map point (--at, or a reload's restart at the checkpoint): a replay holds no such point.
        std::fprintf(stderr, "Tessaroon: the player was put at a map point; the run is not kept as a replay\n");
        Recording.inRun = false;
        return;
    }
    NoteRankRow();
    // A run of exactly ReplayMaxFrames frames can still be kept; one more frame drops it.
    if (Recording.replay.frames.size() >= ReplayMaxFrames) {
        std::fprintf(stderr, "Tessaroon: the run is too long to keep as a replay\n");
        Recording.inRun = false;
        return;
    }
    Recording.replay.frames.push_back(frame);
}

// EndRun needs the recording target, so it comes before StopRecordingRuns resets it. Memory still
// holds the replay's values afterwards: a caller that plays on must load the saved data again, as
// LeavePlaybackForTitle does.
void EndReplays()
{
    if (Recording.inRun) EndRun();
    StopRecordingRuns();
    Played = Playback{};
    SavedDataFrozen = false;
}
