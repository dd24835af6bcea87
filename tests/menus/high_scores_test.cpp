/*
 * Checks the score table at two levels. The RankTableInsert tests work on the global table alone,
 * without starting a game, and cover where a score lands and which row is highlighted. The
 * HighScoreScreen tests run the fixture game and follow a score into RankData.dat, onto the screen
 * and through the choice of a replay. RankTable, RankPosition and HighScoreReplayAsked are
 * globals, so tests set the parts they rely on before they act.
 */
#include "menu_game.h"

#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/replay_store.h"
#include "core/saved_data.h"
#include "menus/high_scores.h"
#include "menus/press_screen.h"
#include "platform/platform.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::vector<uint32_t> Scores()
{
    std::vector<uint32_t> scores;
    for (const RankEntry& row : RankTable) scores.push_back(row.score);
    return scores;
}

void SetScores(const std::vector<uint32_t>& scores)
{
    // Clears all rows first, so a list shorter than the table leaves zero scores and zero dates
    // below it. The list must not be longer than the table's eight rows.
    RankTable = {};
    for (size_t row = 0; row < scores.size(); ++row) {
        RankTable[row].score = scores[row];
        RankTable[row].date.day = static_cast<uint16_t>(row + 1);  // tells the rows apart
    }
}

struct InsertCase {
    const char* name;
    std::vector<uint32_t> table;
    uint32_t offered;
    std::vector<uint32_t> expected;
    int position;  // RankPosition after the offer; it starts at -1
};

const std::vector<uint32_t> Full = {900, 800, 700, 600, 500, 400, 300, 200};

TEST(RankTableInsert, ScoresGoBeforeTheFirstStrictlyLowerRow)
{
    // An equal score is not lower, so the older one keeps its place: 600 offered to the full table
    // passes the existing 600, stops before 500 at index 4 and pushes 200 off the end. The same
    // rule keeps 0 out of an empty table. Compared as signed numbers, 0x80000000 would be negative
    // and 7 would land above it.
    const InsertCase cases[] = {
        {"the first score on an empty table", {}, 1, {1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"0 never enters", {}, 0, {0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"an equal score goes below", Full, 600, {900, 800, 700, 600, 600, 500, 400, 300}, 4},
        {"a new best", Full, 1000, {1000, 900, 800, 700, 600, 500, 400, 300}, 0},
        {"just into the last row", Full, 201, {900, 800, 700, 600, 500, 400, 300, 201}, 7},
        {"equal to the last row stays out", Full, 200, Full, -1},
        {"lower than every row stays out", Full, 100, Full, -1},
        {"scores compare unsigned", {0x80000000u, 5}, 7, {0x80000000u, 7, 5, 0, 0, 0, 0, 0}, 1},
    };
    for (const InsertCase& c : cases) {
        SetScores(c.table);
        // -1 means that no row is highlighted, and a score that misses must leave it so.
        RankPosition = -1;
        RankDate when;
        when.year = 2031;
        InsertRankEntry(c.offered, when);
        EXPECT_EQ(Scores(), c.expected) << c.name;
        EXPECT_EQ(RankPosition, c.position) << c.name;
        if (c.position >= 0) {
            EXPECT_EQ(RankTable[c.position].date.year, 2031) << c.name << ": the new row carries its date";
        }
    }
    // Rows keep their dates as they move down.
    SetScores(Full);
    InsertRankEntry(850, RankDate{});
    // 850 goes in at index 1, so the 800 row moves from index 1 to 2 with its day 2, and the 300
    // row from 6 to 7 with its day 7.
    EXPECT_EQ(RankTable[2].date.day, 2);
    EXPECT_EQ(RankTable[7].date.day, 7);
}

TEST(RankTableInsert, AScoreThatMissesKeepsTheOldHighlight)
{
    SetScores(Full);
    RankPosition = 3;
    InsertRankEntry(50, RankDate{});
    // A miss does not clear the highlight, so a caller that wants none has to set RankPosition to
    // -1 itself.
    EXPECT_EQ(RankPosition, 3);
}

using HighScoreScreen = MenuGame;

TEST_F(HighScoreScreen, OfferingRewritesTheFileEvenWhenTheScoreStaysOut)
{
    SetScores(Full);
    ASSERT_TRUE(WriteRankData());
    {
        // The stream closes at the end of this block, so the spoiled bytes are on disk before the
        // score is offered. Only a full rewrite can bring the file back to 160 bytes.
        std::ofstream spoil("RankData.dat", std::ios::binary | std::ios::trunc);
        spoil << "stale";
    }
    RankPosition = -1;
    OfferScore(100);
    EXPECT_EQ(ReadFileBytes("RankData.dat").size(), 160u);
    EXPECT_EQ(RankPosition, -1);

    const time_t before = time(nullptr);
    OfferScore(12345);
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(RankPosition, 0);
    EXPECT_EQ(RankTable[0].date.year, local.tm_year + 1900) << "local time";
    EXPECT_EQ(RankTable[0].date.month, local.tm_mon + 1);
    EXPECT_LE(RankTable[0].date.millisecond, 999);
    const std::string bytes = ReadFileBytes("RankData.dat");
    ASSERT_EQ(bytes.size(), 160u);
    // 12345 is 0x3039, stored low byte first as 39 30. The score takes the first four bytes of a
    // row, so the low byte of the year follows at offset 4.
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0x39);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0x30);
    EXPECT_EQ(static_cast<uint8_t>(bytes[4]), (local.tm_year + 1900) & 0xFF);
}

TEST_F(HighScoreScreen, RowsShowRankScoreAndDateWithTheNewestHighlighted)
{
    SetScores({70000, 12345});
    // The third value, 5, does not appear in the drawn date, which is built from the year, the
    // month and the fourth value. Row 1 keeps the date from SetScores, where only the day is set,
    // hence 0000/00/02.
    RankTable[0].date = RankDate{2024, 3, 5, 15, 10, 20, 30, 456};
    RankPosition = 1;
    Scene = SceneTitle;
    PlayMode = PlayHighScores;
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    // Eight rows of rank, score and date; nothing else is drawn in this frame.
    ASSERT_EQ(texts.size(), 24u);
    const unsigned white = MakeColour(255, 255, 255);
    const unsigned cyan = MakeColour(100, 255, 255);
    struct Expected {
        int x, y;
        const char* text;
        unsigned colour;
    };
    const Expected expected[] = {
        {32, 128, "1st", white},        {160, 128, "0000070000", white}, {416, 128, "2024/03/15", white},
        {32, 160, "2nd", cyan},         {160, 160, "0000012345", cyan},  {416, 160, "0000/00/02", cyan},
        {32, 192, "3rd", white},        {160, 192, "0000000000", white}, {416, 192, "0000/00/00", white},
        {32, 224, "4th", white},        {32, 256, "5th", white},         {32, 288, "6th", white},
        {32, 320, "7th", white},        {32, 352, "8th", white},         {160, 352, "0000000000", white},
    };
    for (const Expected& e : expected) {
        const DrawnText* text = TextAt(texts, e.x, e.y);
        ASSERT_NE(text, nullptr) << e.text;
        EXPECT_EQ(text->text, e.text);
        EXPECT_EQ(text->colour, e.colour) << e.text;
        EXPECT_EQ(text->fontSize, 32) << e.text;
    }
}

TEST_F(HighScoreScreen, WaitsForAPressOnlyAfterTheFadeIn)
{
    RankPosition = 0;
    Scene = SceneTitle;
    PlayMode = PlayHighScores;
    RunFrameWith(ButtonA);  // down as the screen appears
    EXPECT_EQ(FadeMode, FadeFromPicture);
    EXPECT_EQ(Fade.step, 3);
    // Twenty presses take forty frames, and all of them fall within the fade.
    for (int i = 0; i < 20; ++i) Press(ButtonA);  // presses during the fade
    EXPECT_EQ(FadeMode, FadeFromPicture) << "still fading in";
    ASSERT_TRUE(RunUntil([] { return HighScoreStep == PressWaitButton; }, 30));
    for (int i = 0; i < 10; ++i) RunFrameWith(0);
    EXPECT_EQ(HighScoreStep, PressWaitButton) << "waits as long as nothing is pressed";

    RunFrameWith(ButtonUp);  // the raw 0x2C bits count as a press too
    EXPECT_EQ(HighScoreStep, PressFadeOut);
    RunFrameWith(0);
    EXPECT_EQ(FadeMode, FadeToPicture);
    EXPECT_EQ(Fade.step, 3);
    ASSERT_TRUE(RunUntil([] { return PlayMode == PlayTitleMenu; }, 60));
    EXPECT_EQ(Scene, SceneTitle);
    EXPECT_EQ(RankPosition, -1) << "no highlight next time";
    EXPECT_EQ(HighScoreStep, 0) << "ready for the next visit";
    EXPECT_EQ(FontSize(), 16);
}

TEST_F(HighScoreScreen, RowsWithAReplayAreChosenWithDownAndAskedForWithSpecial)
{
    SetScores({900, 800, 700});
    std::filesystem::create_directories(ReplayDirectory());
    // The file name comes from the row's date, and SetScores gives each row its own day, so the
    // names differ. Each temporary stream closes at the end of its statement. The files exist
    // before the screen is first shown.
    for (int row : {0, 2}) std::ofstream(ReplayDirectory() + "/" + ReplayFileName(RankTable[row].date)) << "x";
    Scene = SceneTitle;
    PlayMode = PlayHighScores;
    ASSERT_TRUE(RunUntil([] { return HighScoreStep == PressWaitButton; }, 60));
    Press(ButtonC);
    EXPECT_EQ(HighScoreReplayAsked, 0) << "the best row with a replay comes first";
    // Cleared before each new request, so the next check cannot pass on an old answer. Row 1 has
    // no file, so Down goes from row 0 to row 2 and then back to row 0.
    HighScoreReplayAsked = -1;
    Press(ButtonDown);
    Press(ButtonC);
    EXPECT_EQ(HighScoreReplayAsked, 2) << "down skips the row without one";
    HighScoreReplayAsked = -1;
    Press(ButtonDown);
    Press(ButtonC);
    EXPECT_EQ(HighScoreReplayAsked, 0) << "and comes round";
    HighScoreReplayAsked = -1;
    EXPECT_EQ(HighScoreStep, PressWaitButton) << "neither leaves the table";
}

TEST_F(HighScoreScreen, WithoutReplaysSpecialAsksForNothing)
{
    SetScores({900, 800, 700});
    Scene = SceneTitle;
    PlayMode = PlayHighScores;
    ASSERT_TRUE(RunUntil([] { return HighScoreStep == PressWaitButton; }, 60));
    Press(ButtonC);
    EXPECT_EQ(HighScoreReplayAsked, -1);
}

} // namespace
