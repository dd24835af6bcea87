#include "stage/pause_menu.h"

#include "actors/stage_music.h"
#include "actors/system_assets.h"
#include "core/filled_rectangle.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/settings_file.h"
#include "menus/hints.h"
#include "menus/menu_input.h"
#include "menus/menu_text.h"
#include "menus/settings_screen.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"

#include <string>

PauseMenuState PauseMenu;

namespace {

struct FocusState {
    bool lostThisFrame = false;
    bool mutedForIt = false;  // the sound was muted because the focus went
};

FocusState Focus;

// Under the word of the pause picture, in its dark band.
constexpr int HintY = 266;
// The menu: a dark panel under the band, one row an item.
constexpr int ItemFontSize = 24;
constexpr int RowHeight = 34;
constexpr int PanelWidth = 260;
constexpr int PanelPadding = 12;
constexpr int PanelX = (ScreenWidth - PanelWidth) / 2;
constexpr int PanelY = 298;

constexpr int PanelOpacity = 200;
constexpr int MarkerWidth = 10;

// A page in a browser has nothing to quit to: its menu ends before Quit.
int ShownItemCount() { return PlatformInBrowser() ? PauseQuit : PauseItemCount; }

struct ItemWords {
    std::u16string japanese;
    const char* english;
};

std::string ItemText(int item)
{
    static const ItemWords words[PauseItemCount] = {
        {u"再開", "Resume"},
        {u"設定", "Settings"},
        {u"タイトルへ戻る", "Return to title"},
        {u"終了", "Quit"},
    };
    const ItemWords& chosen = words[item];
    return MenuWordsIn(chosen.japanese, chosen.english);
}

void DrawMenu()
{
    SetBlend(BlendAlpha, PanelOpacity);
    FillRectangle(PanelX, PanelY, PanelWidth, PanelPadding * 2 + RowHeight * ShownItemCount(), MakeColour(12, 10, 22));
    SetBlend(BlendNone, 0);
    const int screenSize = FontSize();
    SetFontSize(ItemFontSize);
    const unsigned chosen = MakeColour(255, 208, 72);
    for (int item = 0; item < ShownItemCount(); ++item) {
        const std::string text = ItemText(item);
        const int x = ScreenWidth / 2 - TextWidth(text) / 2;
        const int y = PanelY + PanelPadding + item * RowHeight + (RowHeight - ItemFontSize) / 2;
        const bool selected = item == PauseMenu.cursor;
        DrawMenuText(x, y, text, selected ? chosen : MenuWhite());
        if (selected) {
            const int tip = x - MarkerWidth;
            DrawFilledTriangle(tip - MarkerWidth, y + 4, tip, y + ItemFontSize / 2, tip - MarkerWidth,
                               y + ItemFontSize - 4, chosen);
        }
    }
    SetFontSize(screenSize);
}

// Drawn whole every paused frame: the picture's words follow the language and
// the hint names the keys as bound, and either may change in the settings.
void DrawPausedScreen()
{
    DrawKeptScreen();
    if (PauseMenu.pictured) DrawPausePicture();
    DrawHint(Hint::Pause, ScreenWidth / 2, HintY);
    DrawMenu();
}

// As a lost game ends, but the score goes nowhere: a run given up is no result.
void LeaveRunToTitle()
{
    StopStageMusic();
    Score = 0;
    LastScore = 0;
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
    // The pause may have come in the middle of any sequence.
    ResetSequences();
    ResetForNewGame();
    Paused = 0;
}

void Choose(int item)
{
    switch (item) {
    case PauseResume:
        Paused = 0;
        break;
    case PauseSettings:
        // From the next frame, so the press that chose it does nothing there.
        PauseMenu.inSettings = true;
        OpenSettingsScreen();
        break;
    case PauseToTitle:
        LeaveRunToTitle();
        break;
    case PauseQuit:
        // As the title menu's quit: the loop ends after one more frame.
        PlayMode = PlayQuit;
        break;
    default:
        break;
    }
}

void RunSettingsFrame()
{
    ClearScreen();
    if (RunSettingsScreen()) {
        PauseMenu.inSettings = false;
        DrawPausedScreen();
    }
    PresentScreen();
}

} // namespace

void FollowWindowNews(const WindowNews& news)
{
    Focus.lostThisFrame = news.focusLost;
    if (news.focusGained) {
        if (Focus.mutedForIt) SetSoundMuted(false);
        Focus.mutedForIt = false;
    } else if (news.focusLost && Settings.muteUnfocused) {
        SetSoundMuted(true);
        Focus.mutedForIt = true;
    }
}

bool PauseAskedThisFrame()
{
    // A pause mapped to nothing reads as unassigned, which is never "newly pressed".
    return GetButtonState(LogicalPause) == ButtonPressed || Focus.lostThisFrame;
}

void BeginPause(bool pictured)
{
    if (!pictured) KeepDrawnScreen();
    PauseMenu = PauseMenuState{};
    PauseMenu.pictured = pictured;
    Paused = 1;
    DrawPausedScreen();
    PresentScreen();
}

void RunPausedFrame()
{
    // The settings screen reads every button itself (it binds them).
    if (PauseMenu.inSettings) {
        RunSettingsFrame();
        return;
    }
    if (GetButtonState(LogicalPause) == ButtonPressed) {
        Paused = 0;
        return;
    }
    PauseMenu.cursor = MoveMenuCursor(PauseMenu.cursor, ShownItemCount());
    if (MenuConfirmPressed()) Choose(PauseMenu.cursor);
    if (Paused == 0) return;
    DrawPausedScreen();
    PresentScreen();
}

void DrawPausePicture() { DrawPicture(0, 0, SystemPictures.pause, true); }
