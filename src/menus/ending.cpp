/*
 * Draws the ending picture with the final score over it while the shared press steps run, then
 * hands the title scene to the high-score table.
 */
#include "menus/ending.h"

#include "core/colours.h"
#include "core/game_state.h"
#include "menus/hints.h"
#include "menus/menu_text.h"
#include "menus/press_screen.h"
#include "platform/platform.h"

#include <cstdio>

int EndingPicture = -1;
int EndingStep = 0;

namespace {

constexpr int ScoreX = 384;
constexpr int ScoreY = 288;
constexpr int HintY = 440;  // under the picture's words
constexpr int WhiteIndex = 2;

} // namespace

void LoadEndingPicture() { EndingPicture = LoadPicture("graphic/title/Ending.bmp"); }

std::string EndingScoreText()
{
    // The longest int, -2147483648, takes 11 characters, so 16 leave room for the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%010d", LastScore);
    return text;
}

int RunEndingScreen()
{
    const bool done = DoPressScreenStep(EndingStep);
    if (done) {
        Scene = SceneTitle;
        PlayMode = PlayHighScores;
    }
    DrawPicture(0, 0, EndingPicture, false);
    DrawMenuText(ScoreX, ScoreY, EndingScoreText(), ColourByIndex(WhiteIndex));
    DrawHint(Hint::Ending, ScreenWidth / 2, HintY);
    // Moved on last, so one step governs the whole frame.
    EndingStep = NextPressScreenStep(EndingStep);
    return done ? 1 : 0;
}
