/*
 * Each frame draws one row per offered stage, then moves the shared cursor; a confirm passes the
 * row on through StageIndex and AdventureStep.
 */
#include "menus/stage_select.h"

#include "adventure/scenario_player.h"
#include "core/game_state.h"
#include "core/language.h"
#include "menus/menu_input.h"
#include "menus/menu_text.h"
#include "platform/platform.h"

#include <algorithm>
#include <string>

int StageSelectCursor = 0;

namespace {

constexpr int PromptX = 96;
constexpr int PromptY = 64;
constexpr int RowX = 64;
constexpr int FirstRowY = 96;
constexpr int RowPitch = 32;

void DrawStageRows(int rows)
{
    // Built once on the first draw; the language is still picked every frame.
    static const std::string japanese = MenuWords(u"開始するステージを選択してください。");
    static const std::string english = "Choose the stage to start from.";
    DrawMenuText(PromptX, PromptY, InCurrentLanguage(japanese, english), MenuWhite());
    for (int row = 0; row < rows; ++row) {
        const unsigned colour = row == StageSelectCursor ? MenuWhite() : MakeColour(100, 100, 100);
        DrawMenuText(RowX, FirstRowY + RowPitch * row, "Stage " + std::to_string(row + 1), colour);
    }
}

} // namespace

// With a StageCount of 5, progress 2 gives 3 rows, 9 gives 5 and -3 gives 0.
int StageSelectRows()
{
    // min(progress + 1, count) without the + 1 overflowing on a wild saved progress.
    return std::max(std::min(StoryProgress, StageCount - 1) + 1, 0);
}

void RunStageSelect()
{
    const int rows = StageSelectRows();
    // Drawn before the input is read, so a move shows on the next frame.
    DrawStageRows(rows);
    StageSelectCursor = MoveMenuCursor(StageSelectCursor, rows);
    if (MenuConfirmPressed()) {
        // Must be copied before the cursor is reset below, or stage 0 would always start.
        StageIndex = StageSelectCursor;
        AdventureStep = AdventureLoadScenario;
        StageSelectCursor = 0;
    }
}
