/*
 * Runs the shared press steps while drawing the rank table, and lets the player choose among the
 * rows that have a replay. The first step looks the replays up into Marks, which the input
 * handling and the drawing read on the frames after it. A request to watch one goes out through
 * HighScoreReplayAsked, while finishing the steps leads back to the title menu.
 */
#include "menus/high_scores.h"

#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/replay_store.h"
#include "menus/hints.h"
#include "menus/menu_text.h"
#include "menus/press_screen.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

#include <array>
#include <cstdio>

int HighScoreStep = 0;
int HighScoreReplayAsked = -1;

namespace {

constexpr int HeadingX = 160;
constexpr int HeadingY = 32;
constexpr int FirstRowY = 128;
constexpr int RowPitch = 32;
constexpr int LabelX = 32;
constexpr int ScoreX = 160;
constexpr int DateX = 416;
constexpr int MarkX = 12;
constexpr int HintY = 420;

// After the lookup, chosen is -1 exactly when no row is kept; otherwise it names a kept row.
struct ReplayMarks {
    std::array<bool, RankRowCount> kept{};
    int chosen = -1;   // the row special attack plays
};
ReplayMarks Marks;

// Looked up once a visit: the folder does not change while the table shows.
void FindReplayMarks()
{
    Marks = ReplayMarks{};
    for (int row = 0; row < RankRowCount; ++row) {
        Marks.kept[row] = !RankReplayPath(ReplayDirectory(), row).empty();
        // The first kept row is taken, then the newest score's row replaces it if that one is kept
        // too: with rows 1 and 4 kept and RankPosition 4, chosen becomes 1, then 4.
        if (Marks.kept[row] && (Marks.chosen < 0 || row == RankPosition)) Marks.chosen = row;
    }
}

void ChooseNextMarkedRow()
{
    // Starts one past the chosen row and wraps: from row 6 with rows 2 and 6 kept, it tries 7, 0,
    // 1 and stops at 2. The last step comes back to the chosen row itself, so a lone mark stays
    // chosen.
    for (int step = 1; step <= RankRowCount && Marks.chosen >= 0; ++step) {
        const int row = (Marks.chosen + step) % RankRowCount;
        if (Marks.kept[row]) {
            Marks.chosen = row;
            return;
        }
    }
}

// A "play" triangle before the row: bright on the chosen one.
void DrawReplayMark(int row, int y)
{
    if (!Marks.kept[row]) return;
    const unsigned colour = row == Marks.chosen ? MakeColour(255, 220, 120) : MakeColour(120, 120, 120);
    DrawFilledTriangle(MarkX, y + 6, MarkX + 14, y + 14, MarkX, y + 22, colour);
}

void DrawRankRows()
{
    for (int row = 0; row < RankRowCount; ++row) {
        const unsigned colour = row == RankPosition ? MakeColour(100, 255, 255) : MenuWhite();
        const int y = FirstRowY + RowPitch * row;
        DrawReplayMark(row, y);
        DrawMenuText(LabelX, y, RankLabel(row), colour);
        DrawMenuText(ScoreX, y, RankScoreText(row), colour);
        DrawMenuText(DateX, y, RankDateText(row), colour);
    }
}

} // namespace

std::string RankLabel(int row)
{
    static const char* const labels[RankRowCount] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    return row >= 0 && row < RankRowCount ? labels[row] : "";
}

std::string RankScoreText(int row)
{
    if (row < 0 || row >= RankRowCount) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%010d", static_cast<int>(RankTable[row].score));
    return text;
}

std::string RankDateText(int row)
{
    if (row < 0 || row >= RankRowCount) return {};
    const RankDate& date = RankTable[row].date;
    char text[24];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
    return text;
}

void RunHighScoreScreen()
{
    // Comes before the drawing below, so marks from an earlier visit are replaced before they
    // could show.
    if (HighScoreStep == PressFadeIn) FindReplayMarks();
    if (HighScoreStep == PressWaitButton && Marks.chosen >= 0) {
        // Neither down nor special attack is one of the presses that leave the table.
        if (GetButtonState(ButtonDown, 1) == ButtonPressed) ChooseNextMarkedRow();
        if (GetButtonState(LogicalSpecial) == ButtonPressed) HighScoreReplayAsked = Marks.chosen;
    }
    if (DoPressScreenStep(HighScoreStep)) {
        // Drops the highlight for later visits; the rows drawn below on this last frame are
        // already without it.
        RankPosition = -1;
        Scene = SceneTitle;
        PlayMode = PlayTitleMenu;
    }
    DrawPicture(HeadingX, HeadingY, TitlePictures.highScoreHeading, true);
    DrawRankRows();
    if (Marks.chosen >= 0) DrawHint(Hint::HighScoreReplays, ScreenWidth / 2, HintY);
    HighScoreStep = NextPressScreenStep(HighScoreStep);
}
