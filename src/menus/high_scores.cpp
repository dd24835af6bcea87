#include "menus/high_scores.h"

#include "core/game_state.h"
#include "core/rank_table.h"
#include "menus/menu_text.h"
#include "menus/press_screen.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

#include <cstdio>

int HighScoreStep = 0;

namespace {

constexpr int HeadingX = 160;
constexpr int HeadingY = 32;
constexpr int FirstRowY = 128;
constexpr int RowPitch = 32;
constexpr int LabelX = 32;
constexpr int ScoreX = 160;
constexpr int DateX = 416;

void DrawRankRows()
{
    for (int row = 0; row < RankRowCount; ++row) {
        const unsigned colour = row == RankPosition ? MakeColour(100, 255, 255) : MenuWhite();
        const int y = FirstRowY + RowPitch * row;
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
    if (DoPressScreenStep(HighScoreStep)) {
        RankPosition = -1;
        Scene = SceneTitle;
        PlayMode = PlayTitleMenu;
    }
    DrawPicture(HeadingX, HeadingY, TitlePictures.highScoreHeading, true);
    DrawRankRows();
    HighScoreStep = NextPressScreenStep(HighScoreStep);
}
