/*
 * Drives the adventure scene through the headless game and checks the player's state, the music
 * and the presented pixels after chosen frames. A test writes a scenario file into a directory the
 * whole suite shares, points the global scene, step and stage variables at it, and runs one frame
 * to load it; the page shows from the next frame on. From there it advances 16 ms at a time with a
 * mask of held buttons. Progress, settings and button mapping are globals too, so a test sets them
 * before the load or the frames that depend on them.
 */
#include "adventure/auto_advance.h"
#include "adventure/message_window.h"
#include "adventure/reader_words.h"
#include "adventure/scenario_player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/settings_file.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "support/adventure_fixture.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The masks are separate bits, so they can be combined for one frame: Attack | Jump is 0x30.
constexpr int Attack = 0x10;
constexpr int Jump = 0x20;
constexpr int Special = 0x40;
constexpr int Up = 0x8;
constexpr int Down = 0x1;
constexpr int Pause = 0x2000;
// The headless clock's frame.
constexpr int FrameMs = 16;

// The directory is made once for the suite, while the game is started and ended around each test.
// Scenario and save files therefore stay on disk from one test to the next, and a test writes or
// removes the ones it relies on.
class ScenarioPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = MakeTempDir("scenario-player");
        ASSERT_TRUE(MakeAdventureFixtureGame(dir));
    }
    void SetUp() override { ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly); }
    void TearDown() override { EndGame(); }

    // Story play, about to load the scenario of `stageIndex`.
    static void EnterStory(int stageIndex, int stageCount, const ScenarioDef& scenario)
    {
        ASSERT_TRUE(WriteScenarioFile(dir, stageIndex, scenario));
        EnterStoryWithoutWriting(stageIndex, stageCount);
    }
    // Points the globals at a scenario and runs the load frame, leaving the file as the caller
    // prepared it. It may be called several times in one test, since it sets the step back to
    // loading. The step must reach AdventurePlayPage even when the file is missing or damaged; a
    // failed ASSERT leaves only this helper, not the test.
    static void EnterStoryWithoutWriting(int stageIndex, int stageCount)
    {
        Scene = SceneAdventure;
        PlayMode = PlayStory;
        AdventureStep = AdventureLoadScenario;
        StageIndex = stageIndex;
        StageCount = stageCount;
        ASSERT_TRUE(RunFrameWith(0));  // the load frame
        ASSERT_EQ(AdventureStep, AdventurePlayPage);
    }
    // One frame with attack down after one with nothing down: a fresh press.
    static void Press() { PressButtons(Attack); }
    // Presses through to `page` and shows its first frame.
    static void TurnPageTo(int page)
    {
        // One press is enough only if the page showing has no further window of lines. The empty
        // frame afterwards lets the new page build its lines and start its music.
        Press();
        RunFrameWith(0);
        EXPECT_EQ(ScenarioPlayer.page, page);
    }
    // Counts from the top line of the window showing to the end of the page, so lines on screen
    // are included: a page of seven lines gives 7 at first and 2 after one press.
    static int PendingLines() { return static_cast<int>(ScenarioPlayer.pendingLines.size()); }

    static bool PixelIs(int x, int y, FixtureColour c)
    {
        // Needs an exact match in all three channels. A pixel that cannot be read gives false, the
        // same as a wrong colour.
        int r = 0, g = 0, b = 0;
        return PresentedPixel(x, y, r, g, b) && r == c.r && g == c.g && b == c.b;
    }

    static inline std::string dir;
};

ScenarioDef Pages(std::initializer_list<ScenarioPage> pages) { return ScenarioDef{pages}; }

// Near-white pixels in a box: text drawn there.
int WhitePixels(int left, int top, int right, int bottom)
{
    // The right and bottom edges are not part of the box: 132 to 190 by 360 to 380 covers 58 x 20
    // pixels. The limit of 200 per channel takes in nearly white edge pixels, and a pixel that
    // cannot be read adds nothing.
    int white = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            int r = 0, g = 0, b = 0;
            white += PresentedPixel(x, y, r, g, b) && r >= 200 && g >= 200 && b >= 200 ? 1 : 0;
        }
    return white;
}

// -- Scenarios that hold nothing to show ---------------------------------------------

struct EmptyCase {
    const char* name;
    // An index equal to stageCount selects the closing scenario, which hands over to the ending; a
    // lower one hands over to the action scene.
    int stageIndex;
    int stageCount;
    int (*prepare)(const std::string& path);  // returns the warnings expected
    int scene;
};

// The file is valid and merely holds no pages, so loading it gives no warning.
int ZeroPages(const std::string& path)
{
    std::string error;
    EXPECT_TRUE(WriteDefinitionFile(path, ScenarioDef{}, error)) << error;
    return 0;
}
// Removing a file that is not there is no error, so this works whether or not an earlier case or
// test left one behind.
int Missing(const std::string& path)
{
    fs::remove(path);
    return 1;
}
// Twelve bytes keep the four-byte page count and eight bytes of the first page, so not even one
// page is whole. The file is written afresh because the case before this one removes it.
int CutInTheFirstPage(const std::string& path)
{
    std::string error;
    EXPECT_TRUE(WriteDefinitionFile(path, Pages({FixturePage("theme", u"abc"), FixturePage("theme", u"def")}), error));
    fs::resize_file(path, 12);
    return 1;
}

// Each search resumes one character after the last match, so several warnings in one output are
// all counted. The match is case-sensitive.
int CountWarnings(const std::string& err)
{
    int found = 0;
    for (size_t at = err.find("warning"); at != std::string::npos; at = err.find("warning", at + 1)) ++found;
    return found;
}

const EmptyCase EmptyCases[] = {
    {"zero pages", 0, 2, ZeroPages, SceneAction},
    {"a missing file", 1, 2, Missing, SceneAction},
    {"a file cut inside its first page", 1, 2, CutInTheFirstPage, SceneAction},
    {"a missing closing scenario", 2, 2, Missing, SceneEnding},
};

TEST_F(ScenarioPlayerTest, AnEmptyOrUnreadableScenarioHandsOverOnTheFirstPlayFrame)
{
    for (const EmptyCase& c : EmptyCases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScenarioPath(c.stageIndex);
        // The file has to be in its final state before the load frame, which is the frame whose
        // error output is captured.
        const int warnings = c.prepare(dir + "/" + path);
        ::testing::internal::CaptureStderr();
        EnterStoryWithoutWriting(c.stageIndex, c.stageCount);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountWarnings(err), warnings) << err;
        if (warnings > 0) {
            // A warning has to name the file, by its path relative to the game directory.
            EXPECT_NE(err.find(path), std::string::npos) << err;
        }

        // This is the first play frame: with no page to show, the scene changes without a press,
        // and the step goes back to loading for the next scenario.
        RunFrameWith(0);
        EXPECT_EQ(Scene, c.scene);
        EXPECT_EQ(AdventureStep, AdventureLoadScenario);
    }
}

// Both cases damage a good file of three pages and expect one warning. With 3 bytes off the end
// the third page is incomplete and two remain; with an inflated count all three are whole and
// remain, so the count must not be relied on for how much to read.
TEST_F(ScenarioPlayerTest, AFileCutShortShowsItsWholePages)
{
    const std::string path = dir + "/" + ScenarioPath(0);
    struct Cut {
        const char* name;
        int32_t announced;   // the page count the file claims
        int bytesCut;        // taken off its end
    };
    for (const Cut cut : {Cut{"cut in the third page", 3, 3}, Cut{"a count far beyond the file", 0x7fffffff, 0}}) {
        SCOPED_TRACE(cut.name);
        ASSERT_TRUE(WriteScenarioFile(dir, 0, Pages({FixturePage("theme", u"one"), FixturePage("theme", u"two"),
                                                     FixturePage("theme", u"three")})));
        fs::resize_file(path, fs::file_size(path) - static_cast<uintmax_t>(cut.bytesCut));
        {
            // Opening for both reading and writing keeps the contents, so only the count at the
            // start is replaced. The block closes the stream, which puts the bytes on disk before
            // the game loads the file.
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            // Lowest byte first: 0x7fffffff becomes FF FF FF 7F.
            const char count[4] = {static_cast<char>(cut.announced & 0xFF), static_cast<char>(cut.announced >> 8 & 0xFF),
                                   static_cast<char>(cut.announced >> 16 & 0xFF), static_cast<char>(cut.announced >> 24 & 0xFF)};
            file.write(count, 4);
        }
        ::testing::internal::CaptureStderr();
        EnterStoryWithoutWriting(0, 1);
        EXPECT_EQ(CountWarnings(::testing::internal::GetCapturedStderr()), 1);
        ASSERT_EQ(ScenarioPlayer.pages.size(), cut.announced == 3 ? 2u : 3u);
        EXPECT_EQ(ScenarioPlayer.pages[1].text, "two");
    }
}

// -- Paging ------------------------------------------------------------------------

TEST_F(ScenarioPlayerTest, EachPressShowsTheNextFiveLinesThenTheNextPage)
{
    // The @ separates lines. Seven lines need two windows, 1 to 5 and then 6 and 7, so the first
    // press stays on the page and the second turns it.
    EnterStory(0, 1, Pages({FixturePage("theme", u"1@2@3@4@5@6@7"), FixturePage("theme", u"8")}));
    RunFrameWith(0);
    EXPECT_EQ(ScenarioPlayer.page, 0);
    EXPECT_EQ(PendingLines(), 7);
    Press();
    EXPECT_EQ(ScenarioPlayer.page, 0);
    EXPECT_EQ(PendingLines(), 2);
    RunFrameWith(Attack);  // still down: not a new press
    EXPECT_EQ(PendingLines(), 2);
    Press();
    EXPECT_EQ(ScenarioPlayer.page, 1);
    // The press only changes the page number; the new page's lines are there after this frame.
    RunFrameWith(0);
    EXPECT_EQ(ScenarioPlayer.pendingLines, MessageLines{"8"});
    EXPECT_EQ(Scene, SceneAdventure);
}

// The mapping is changed before the page is loaded and shown, and reset once its lines are built.
// The check reads those stored lines, so the reset does not affect it.
TEST_F(ScenarioPlayerTest, APageShowsTheKeysBoundNow)
{
    ButtonMapping[LogicalButtonEntry(LogicalAttack)] = ButtonX;
    EnterStory(0, 1, Pages({FixturePage("theme", u"{attack}で斬る、{jump}で跳ぶ")}));
    RunFrameWith(0);
    ResetButtonMapping();
    EXPECT_EQ(ScenarioPlayer.pendingLines, MessageLines{Utf16ToSjis(u"Aで斬る、Xで跳ぶ")});
}

TEST_F(ScenarioPlayerTest, HoldingAttackAndJumpRunsOneWindowPerFrame)
{
    // Twelve lines make windows of 5, 5 and 2. Pending lines go 12, 7, 2, and the third frame with
    // both buttons turns the page; the one-line page after it takes a single frame.
    const ScenarioPage twelveLines = FixturePage("theme", u"1@2@3@4@5@6@7@8@9@10@11@12");
    EnterStory(0, 1, Pages({twelveLines, FixturePage("theme", u"a"), FixturePage("theme", u"b")}));
    RunFrameWith(0);
    RunFrameWith(Attack | Jump);  // newly pressed: lines 6 to 12 remain
    EXPECT_EQ(PendingLines(), 7);
    RunFrameWith(Attack | Jump);  // both held: lines 11 and 12 remain
    EXPECT_EQ(PendingLines(), 2);
    RunFrameWith(Attack | Jump);
    EXPECT_EQ(ScenarioPlayer.page, 1);
    RunFrameWith(Attack | Jump);
    EXPECT_EQ(ScenarioPlayer.page, 2);

    // Attack held alone does not page on.
    EnterStory(0, 1, Pages({twelveLines, FixturePage("theme", u"a")}));
    // The load frame ran with nothing down, so this counts as a new press and moves from 12
    // pending lines to 7. The five held frames after it must change nothing.
    RunFrameWith(Attack);
    for (int i = 0; i < 5; ++i) RunFrameWith(Attack);
    EXPECT_EQ(ScenarioPlayer.page, 0);
    EXPECT_EQ(PendingLines(), 7);
}

// -- Music -------------------------------------------------------------------------

TEST_F(ScenarioPlayerTest, MusicRestartsOnlyWhenThePageNamesAnotherFile)
{
    // The order gives each change its own step: same track, another track, a track that cannot be
    // played, back to a playable one on a page without text, and the same track again.
    EnterStory(0, 1,
               Pages({FixturePage("theme", u"one"), FixturePage("theme", u"two"), FixturePage("other", u"three"),
                      FixturePage("silence", u"four"), FixturePage("theme", u""), FixturePage("theme", u"six")}));
    RunFrameWith(0);
    ASSERT_TRUE(MusicPlaying());

    // Stopped behind the player's back: only a restart would bring it back.
    StopMusic();
    TurnPageTo(1);
    EXPECT_FALSE(MusicPlaying()) << "the same music was restarted";

    TurnPageTo(2);
    EXPECT_TRUE(MusicPlaying()) << "other music did not start";

    TurnPageTo(3);
    EXPECT_FALSE(MusicPlaying()) << "a missing track must not leave the old one playing";

    // A page without text starts its music once, not on every frame it shows.
    TurnPageTo(4);
    EXPECT_TRUE(MusicPlaying());
    StopMusic();
    for (int i = 0; i < 3; ++i) RunFrameWith(0);
    EXPECT_FALSE(MusicPlaying()) << "an empty page restarted its music";

    // The first press leaves the empty page for the last one. The second begins with a frame that
    // shows that page, then ends the scenario.
    Press();
    Press();
    EXPECT_EQ(Scene, SceneAction);
    EXPECT_FALSE(MusicPlaying()) << "the music outlived the scenario";
}

// -- The end of a scenario ---------------------------------------------------------

struct EndCase {
    // In these cases the progress afterwards is the larger of progressBefore and stageIndex: 0
    // with stage 2 gives 2, while 2 with stage 1 stays 2.
    int stageIndex;
    int stageCount;
    int progressBefore;
    int scene;
    int progressAfter;
};

const EndCase EndCases[] = {
    {2, 3, 0, SceneAction, 2},   // progress raised
    {1, 3, 2, SceneAction, 2},   // never lowered, but the file is still written
    {3, 3, 1, SceneEnding, 3},   // the closing scenario leads to the ending
};

// Returns -1 unless the file is exactly four bytes long, which also covers a missing file, as it
// reads as empty. The loop starts at the last byte because the lowest is stored first: 02 00 00 00
// gives 2.
int SavedProgress(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != 4) return -1;
    int value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
    return value;
}

TEST_F(ScenarioPlayerTest, TheLastPageRecordsProgressAndHandsOver)
{
    for (const EndCase& c : EndCases) {
        SCOPED_TRACE("stage " + std::to_string(c.stageIndex) + " of " + std::to_string(c.stageCount));
        StoryProgress = c.progressBefore;
        EnterStory(c.stageIndex, c.stageCount, Pages({FixturePage("theme", u"last words")}));
        RunFrameWith(0);
        // With the old save file gone, the value read below can only come from a write made by the
        // press that ends the scenario. This matters most where the progress does not change.
        fs::remove(dir + "/SaveData.dat");
        Press();
        EXPECT_EQ(Scene, c.scene);
        EXPECT_EQ(StoryProgress, c.progressAfter);
        EXPECT_EQ(SavedProgress(dir + "/SaveData.dat"), c.progressAfter);
        EXPECT_EQ(AdventureStep, AdventureLoadScenario);
        EXPECT_EQ(ScenarioPlayer.page, 0);
    }
}

// -- What a page shows ---------------------------------------------------------------

TEST_F(ScenarioPlayerTest, APageShowsBackgroundStandsInOrderFaceBoardAndText)
{
    ScenarioPage page = FixturePage("theme", u"テスト");
    // The last number of a stand mirrors it when it is 1. The two stands overlap, so the pixel at
    // 140, 100 shows which was drawn later.
    page.stands = {{"hero", 100, 40, 0}, {"rival", 130, 60, 1}};
    EnterStory(0, 1, Pages({page}));
    for (int i = 0; i < 60; ++i) RunFrameWith(0);  // past the fade in

    EXPECT_TRUE(PixelIs(10, 10, {3, 5, 120})) << "background";
    EXPECT_TRUE(PixelIs(105, 45, HeroColour)) << "first stand";
    // The rival is drawn over the hero and mirrored: its right half shows on the left.
    EXPECT_TRUE(PixelIs(140, 100, RivalRightColour)) << "second stand over the first, mirrored";
    EXPECT_TRUE(PixelIs(180, 100, RivalLeftColour)) << "mirrored stand, right side";
    EXPECT_TRUE(PixelIs(30, 365, FaceColour)) << "face";
    EXPECT_TRUE(PixelIs(620, 465, BoardColour)) << "board";

    // The white text, smoothed at its edges: pixels near white show it on the dark board.
    EXPECT_GT(WhitePixels(132, 360, 190, 380), 20) << "text in the first line";
}

TEST_F(ScenarioPlayerTest, TheIndicatorBlinksOnATimerThatPagesDoNotReset)
{
    EnterStory(0, 1, Pages({FixturePage("theme", u"a"), FixturePage("theme", u"b")}));
    // Set after the load frame, so that frame n of the loop stands at n x 16 ms.
    AdventureWindow.blinkMs = 0;
    std::vector<int> shown;
    for (int frame = 1; frame <= 130; ++frame) {
        // Turning the page on frame 100 must not restart the blinking.
        RunFrameWith(frame == 100 ? Attack : 0);
        if (PixelIs(IndicatorMarkX, IndicatorMarkY, IndicatorColour)) {
            shown.push_back(frame);
        } else {
            // While hidden, the spot must show the bare board. Early frames are let off because
            // the page is still fading in and its colours are not final.
            EXPECT_TRUE(PixelIs(IndicatorMarkX, IndicatorMarkY, BoardColour) || frame < 50) << frame;
        }
    }
    EXPECT_EQ(ScenarioPlayer.page, 1);
    // 16 ms a frame: shown once past 1000 ms (frame 63) up to the frame that passes 2000 ms.
    ASSERT_FALSE(shown.empty());
    // Frame 62 is at 992 ms and frame 63 at 1008. Frame 125 is at exactly 2000, not past it, so
    // the mark still shows on frame 126 at 2016: 64 frames in all.
    EXPECT_EQ(shown.front(), 63);
    EXPECT_EQ(shown.back(), 126);
    EXPECT_EQ(shown.size(), 64u);
}

// -- The reader's controls: history, skip, auto-advance -------------------------------

TEST_F(ScenarioPlayerTest, UpOpensTheHistoryWithThePreviousPageAndClosingReturnsToTheSamePage)
{
    EnterStory(0, 1,
               Pages({FixturePage("theme", u"first words"), FixturePage("theme", u"1@2@3@4@5@6@7"),
                      FixturePage("theme", u"last")}));
    for (int i = 0; i < 60; ++i) RunFrameWith(0);  // past the fade in
    TurnPageTo(1);
    Press();  // the second window of page 1: lines 6 and 7
    // A copy, since it is compared with the player's lines after the history has been opened and
    // closed.
    const MessageLines pending = ScenarioPlayer.pendingLines;
    ASSERT_EQ(pending, (MessageLines{"6", "7"}));
    // Above the board nothing white is drawn on the page itself.
    RunFrameWith(0);
    // The same box is counted again with the history open, so white found there then must be the
    // history's text.
    EXPECT_EQ(WhitePixels(132, 44, 400, 300), 0);

    PressButtons(Up);
    ASSERT_TRUE(ScenarioPlayer.history.open);
    const std::vector<HistoryEntry>& entries = ScenarioPlayer.history.entries;
    // The entries are the finished first page and the current page as far as it has been shown.
    // Page 2 has not been reached and must not appear.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].lines, MessageLines{"first words"});
    EXPECT_EQ(entries[1].lines, (MessageLines{"1", "2", "3", "4", "5", "6", "7"})) << "only what was shown";
    EXPECT_GT(WhitePixels(132, 44, 400, 300), 20) << "the earlier text is drawn over the page";
    EXPECT_FALSE(PixelIs(620, 465, BoardColour)) << "the page is shaded under the history";

    // Scrolling: up to the oldest entry and no further, then down past the end closes.
    PressButtons(Up);
    PressButtons(Up);
    // With two entries the scroll stops at 1, so the second of these presses changes nothing.
    // Going back takes one press down to 0, and only another press at 0 closes the history.
    EXPECT_EQ(ScenarioPlayer.history.scroll, 1);
    PressButtons(Down);
    EXPECT_EQ(ScenarioPlayer.history.scroll, 0);
    EXPECT_TRUE(ScenarioPlayer.history.open);
    PressButtons(Down);
    EXPECT_FALSE(ScenarioPlayer.history.open);

    // Attack and pause close it too, and neither turns the page.
    for (int closer : {Attack, Pause}) {
        PressButtons(Up);
        ASSERT_TRUE(ScenarioPlayer.history.open);
        PressButtons(closer);
        EXPECT_FALSE(ScenarioPlayer.history.open);
        EXPECT_EQ(ScenarioPlayer.page, 1);
        EXPECT_EQ(ScenarioPlayer.pendingLines, pending);
    }
    // Page 1 was already at its last window, so one press turning it now shows that closing the
    // history left the paging as it was.
    TurnPageTo(2);
}

TEST_F(ScenarioPlayerTest, HoldingSpecialForASecondSkipsAReadSceneAsIfEveryPageWasRead)
{
    // Progress 2 makes stage 2 a scene already read, so the skip happens without a question.
    StoryProgress = 2;
    EnterStory(2, 3, Pages({FixturePage("theme", u"one"), FixturePage("other", u"two"), FixturePage("theme", u"three")}));
    RunFrameWith(0);
    fs::remove(dir + "/SaveData.dat");
    // Taking 1 off first keeps the total below the limit even if it divides evenly by the frame
    // time. For a hold of 1000 ms this gives 62 frames, 992 ms, and the one frame run later
    // reaches 1008.
    const int framesBelowASecond = (SkipHoldMs - 1) / FrameMs;
    for (int i = 0; i < framesBelowASecond; ++i) RunFrameWith(Special);
    EXPECT_EQ(Scene, SceneAdventure) << "not held a second yet";
    EXPECT_TRUE(PixelIs(510, 25, {255, 208, 72})) << "the bar fills while held";
    RunFrameWith(Special);
    EXPECT_EQ(Scene, SceneAction);
    EXPECT_EQ(StoryProgress, 2);
    EXPECT_EQ(SavedProgress(dir + "/SaveData.dat"), 2) << "the saved file is written as after the last page";
    EXPECT_EQ(AdventureStep, AdventureLoadScenario);
    EXPECT_FALSE(MusicPlaying()) << "the music stops as after the last page";
}

TEST_F(ScenarioPlayerTest, ABriefHoldDoesNotSkipAndTheBarEmptiesWhenLetGo)
{
    // The scene counts as read, so a hold that wrongly added up across the release would leave the
    // scene at once and fail the check on Scene.
    StoryProgress = 2;
    EnterStory(1, 3, Pages({FixturePage("theme", u"one"), FixturePage("theme", u"two")}));
    RunFrameWith(0);
    // Two holds of just under a second each: together longer than one, but let go between.
    for (int hold = 0; hold < 2; ++hold) {
        for (int i = 0; i < (SkipHoldMs - 1) / FrameMs; ++i) RunFrameWith(Special);
        RunFrameWith(0);
        EXPECT_FALSE(PixelIs(510, 25, {255, 208, 72})) << "no bar once let go";
    }
    EXPECT_EQ(Scene, SceneAdventure);
    EXPECT_EQ(ScenarioPlayer.page, 0);
    EXPECT_FALSE(ScenarioPlayer.askingSkip);
}

TEST_F(ScenarioPlayerTest, AnUnreadSceneAsksBeforeSkippingAndAttackSaysYes)
{
    // Progress 1 has not reached stage 2, so a full hold brings up the question instead of
    // skipping.
    StoryProgress = 1;
    EnterStory(2, 3, Pages({FixturePage("theme", u"one"), FixturePage("theme", u"two")}));
    RunFrameWith(0);
    const auto holdASecond = [] {
        // The <= runs one frame more than fits in the hold time, which is enough to pass it: for
        // 1000 ms, 63 frames or 1008 ms.
        for (int i = 0; i <= SkipHoldMs / FrameMs; ++i) RunFrameWith(Special);
    };
    holdASecond();
    EXPECT_TRUE(ScenarioPlayer.askingSkip);
    EXPECT_EQ(Scene, SceneAdventure);
    // Still held: nothing more happens while the question is up.
    holdASecond();
    EXPECT_TRUE(ScenarioPlayer.askingSkip);
    PressButtons(Jump);  // no
    EXPECT_FALSE(ScenarioPlayer.askingSkip);
    EXPECT_EQ(Scene, SceneAdventure);
    EXPECT_EQ(ScenarioPlayer.page, 0) << "the page stays where it was";

    // The press of jump let go of special, so this is a new hold counted from zero, and the
    // question can come up again.
    holdASecond();
    ASSERT_TRUE(ScenarioPlayer.askingSkip);
    PressButtons(Attack);  // yes
    EXPECT_EQ(Scene, SceneAction);
    // Saying yes ends the scene as its last page would: the progress rises from 1 to 2 and is
    // saved.
    EXPECT_EQ(StoryProgress, 2);
    EXPECT_EQ(SavedProgress(dir + "/SaveData.dat"), 2);
}

TEST_F(ScenarioPlayerTest, ASceneIsReadOnceTheProgressHasPassedIt)
{
    // The progress is 0 both before the first scene is finished and after it.
    const struct {
        // The cases agree with one rule: the progress must be above 0 and at least the stage. So 1
        // covers stages 0 and 1 but not 2, and 0 covers nothing, not even stage 0.
        int progress, stage;
        bool read;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, false}, {1, 1, true}, {3, 1, true}, {1, 2, false}};
    for (const auto& c : cases) {
        StoryProgress = c.progress;
        StageIndex = c.stage;
        EXPECT_EQ(ScenarioAlreadyRead(), c.read) << c.progress << " " << c.stage;
    }
}

TEST_F(ScenarioPlayerTest, AutoAdvanceTurnsPagesByItselfAtEachSpeedAndAPressStillTurnsAtOnce)
{
    const MessageLines shortText = {"abc"};
    const MessageLines longText = {"a much longer line of text"};
    EXPECT_EQ(AutoAdvanceDelayMs(AutoAdvanceOff, longText), 0);
    for (int speed : {AutoAdvanceSlow, AutoAdvanceNormal, AutoAdvanceFast}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        EXPECT_GT(AutoAdvanceDelayMs(speed, longText), AutoAdvanceDelayMs(speed, shortText));
        // Comparing with speed - 1 relies on the speeds being consecutive numbers from slow to
        // fast.
        if (speed > AutoAdvanceSlow) {
            EXPECT_LT(AutoAdvanceDelayMs(speed, shortText), AutoAdvanceDelayMs(speed - 1, shortText));
        }

        Settings.autoAdvance = speed;
        EnterStory(0, 1, Pages({FixturePage("theme", u"abc"), FixturePage("theme", u"def"), FixturePage("theme", u"g")}));
        // Worked out from the same text as the first page, because the delay grows with the length
        // of the lines showing.
        const int delay = AutoAdvanceDelayMs(speed, shortText);
        int frames = 0;
        // The limit on frames ends the loop if the page never turns, and the check on the page
        // number then fails.
        while (ScenarioPlayer.page == 0 && frames < 1000) {
            RunFrameWith(0);
            ++frames;
        }
        EXPECT_EQ(ScenarioPlayer.page, 1);
        EXPECT_GE(frames * FrameMs, delay);
        // The turn can only fall on a whole frame, and one more frame is allowed. A delay of 1000
        // ms would accept 63 or 64 frames, 1008 or 1024 ms.
        EXPECT_LT(frames * FrameMs, delay + 2 * FrameMs);
        Press();
        EXPECT_EQ(ScenarioPlayer.page, 2) << "a press does not wait for the timer";
    }
    Settings.autoAdvance = AutoAdvanceOff;
    EnterStory(0, 1, Pages({FixturePage("theme", u"abc"), FixturePage("theme", u"def")}));
    for (int i = 0; i < 1000; ++i) RunFrameWith(0);
    EXPECT_EQ(ScenarioPlayer.page, 0) << "off: pages wait for the reader";
}

// The hint names the keys bound now, and only a reader who has left the page
// alone for five seconds sees it: a scene read at any pace shows what it always did.
TEST_F(ScenarioPlayerTest, APageLeftAloneShowsTheHintWithTheKeysBoundNow)
{
    ButtonMapping[LogicalButtonEntry(LogicalSpecial)] = ButtonX;
    EXPECT_NE(ReaderText(ReaderWord::PageHint).find(Utf16ToSjis(u"A長押し：スキップ")), std::string::npos);
    ResetButtonMapping();

    EnterStory(0, 1, Pages({FixturePage("theme", u"abc"), FixturePage("theme", u"def")}));
    // Rounds down to 312. The loops start at 1 and run 311 frames, 4976 ms, which is still short
    // of the five seconds.
    const int framesBeforeHint = 5000 / FrameMs;
    for (int i = 1; i < framesBeforeHint; ++i) RunFrameWith(0);
    EXPECT_EQ(WhitePixels(100, 4, 540, 30), 0);
    RunFrameWith(Down);  // any button starts the wait again
    for (int i = 1; i < framesBeforeHint; ++i) RunFrameWith(0);
    EXPECT_EQ(WhitePixels(100, 4, 540, 30), 0);
    // Together with the 311 frames since the button, these make 314, or 5024 ms, just past the
    // wait.
    for (int i = 0; i < 3; ++i) RunFrameWith(0);
    EXPECT_GT(WhitePixels(100, 4, 540, 30), 20) << "the hint at the top";
}

TEST_F(ScenarioPlayerTest, AutoAdvanceWaitsWhileTheHistoryIsOpen)
{
    Settings.autoAdvance = AutoAdvanceFast;
    EnterStory(0, 1, Pages({FixturePage("theme", u"abc"), FixturePage("theme", u"def")}));
    PressButtons(Up);
    ASSERT_TRUE(ScenarioPlayer.history.open);
    // 1000 frames are 16 seconds. The speed test above expects the same text to turn within that
    // many frames at this speed, so staying on page 0 is due to the open history.
    for (int i = 0; i < 1000; ++i) RunFrameWith(0);
    EXPECT_EQ(ScenarioPlayer.page, 0);
    // The setting is a global, so it is put back here instead of being left on for whatever runs
    // next.
    Settings.autoAdvance = AutoAdvanceOff;
}

} // namespace
