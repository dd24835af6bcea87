#include "menus/config_screen.h"

#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language.h"
#include "core/saved_data.h"
#include "menus/hints.h"
#include "menus/menu_input.h"
#include "menus/menu_text.h"
#include "menus/settings_screen.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

ConfigScreenState ConfigScreen;

namespace {

constexpr int ScreenFontSize = 32;
constexpr int CursorX = 40;
constexpr int TextX = 80;
constexpr int RowY[ConfigRowCount] = {100, 160, 220, 280, 340, 380, 420};
constexpr int TextY[ConfigRowCount] = {105, 165, 225, 285, 355, 395, 435};
// English labels are proportional: their values start in a column of their own.
constexpr int EnglishValueX = 330;
constexpr int HintY = 460;

// The logical buttons that rows 0 to 2 rebind.
constexpr int RowButton[3] = {LogicalAttack, LogicalJump, LogicalSpecial};

// Easy, normal, hard, in the order left to right on the screen.
constexpr int Divisors[3] = {4, 2, 1};

// The buttons a row can take, in the order that decides between two pressed together.
constexpr int CaptureOrder[8] = {ButtonA, ButtonB, ButtonC, ButtonX, ButtonY, ButtonZ, ButtonL, ButtonR};

std::string RowLabel(int row)
{
    // Padded with full-width spaces to six characters, so the names after them line up.
    static const std::string japanese[ConfigRowCount] = {
        MenuWords(u"攻撃　　　　"),       MenuWords(u"ジャンプ　　"),
        MenuWords(u"特殊攻撃　　"),       MenuWords(u"難易度　　　"),
        MenuWords(u"設定を保存して戻る"), MenuWords(u"キャンセル"),
        MenuWords(u"その他の設定"),
    };
    static const std::string english[ConfigRowCount] = {
        "Attack", "Jump", "Special attack", "Difficulty", "Save and return", "Cancel", "More settings",
    };
    return InCurrentLanguage(japanese[row], english[row]);
}

// The slot of the control map that sets `bit` (the mask's bits in order).
int SlotOfBit(int bit)
{
    int slot = 0;
    while (slot < ControlBitCount && (1 << slot) != bit) ++slot;
    return slot;
}

// "ボタンＡ" .. "ボタンＲ" for a single bound button, nothing for any other mask. The
// English adds the key that presses the button now, as the letters alone are
// a game pad's: "Button A (Z)".
std::string ButtonName(int mask)
{
    static const std::u16string letters = u"ＡＢＣＸＹＺＬＲ";
    static const std::string english = "ABCXYZLR";
    for (int i = 0; i < 8; ++i) {
        if (mask != CaptureOrder[i]) continue;
        if (CurrentLanguage() == Language::Japanese) return MenuWords(u"ボタン" + letters.substr(i, 1));
        std::string name = std::string("Button ") + english[static_cast<size_t>(i)];
        const int slot = SlotOfBit(mask);
        const int key = slot < ControlBitCount ? CurrentControlMap().keys[static_cast<size_t>(slot)] : -1;
        if (key >= 0) name += " (" + KeyName(key) + ")";
        return name;
    }
    return {};
}

std::string DifficultyText(int divisor)
{
    // The arrows point where the choice can still go.
    switch (divisor) {
    case 4: return "  EASY >";
    case 2: return "< NORMAL >";
    case 1: return "< HARD";
    default: return {};
    }
}

void ChooseDifficulty()
{
    for (int i = 0; i < 3; ++i) {
        if (Divisors[i] == DifficultyDivisor) ConfigScreen.difficultyIndex = i;
    }
    if (GetButtonState(ButtonLeft, 1) == ButtonPressed && ConfigScreen.difficultyIndex > 0) {
        ConfigScreen.difficultyIndex -= 1;
    }
    if (GetButtonState(ButtonRight, 1) == ButtonPressed && ConfigScreen.difficultyIndex < 2) {
        ConfigScreen.difficultyIndex += 1;
    }
    // Also without a press: whatever the file held, the row shows and keeps a real difficulty.
    DifficultyDivisor = Divisors[ConfigScreen.difficultyIndex];
}

// The first button of the capture order newly pressed (raw, whatever it is bound to), or 0.
int CapturedButton()
{
    for (int bit : CaptureOrder) {
        if (GetButtonState(bit, 1) == ButtonPressed) return bit;
    }
    return 0;
}

void LeaveToTitle()
{
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
}

void ActOnRow(int captured)
{
    const int row = ConfigScreen.row;
    if (row <= ConfigSpecialRow) {
        ButtonMappingAccess(RowButton[row], captured);
    } else if (row == ConfigSaveRow) {
        WriteConfigData();
        LeaveToTitle();
    } else if (row == ConfigCancelRow) {
        ReloadConfigData();
        LeaveToTitle();
    } else if (row == ConfigSettingsRow) {
        OpenSettingsScreen();
        ConfigScreen.inSettings = true;
    }
}

Hint RowHint(int row)
{
    if (row <= ConfigSpecialRow) return Hint::ConfigBinding;
    if (row == ConfigDifficultyRow) return Hint::ConfigChoosing;
    return Hint::ConfigConfirm;
}

void DrawRow(int row)
{
    if (CurrentLanguage() == Language::Japanese) {
        DrawMenuText(TextX, TextY[row], ConfigRowText(row), MenuWhite());
        return;
    }
    DrawMenuText(TextX, TextY[row], ConfigRowLabel(row), MenuWhite());
    const std::string value = ConfigRowValue(row);
    if (!value.empty()) DrawMenuText(EnglishValueX, TextY[row], value, MenuWhite());
}

void DrawConfigScreen()
{
    DrawPicture(0, 0, TitlePictures.configBackground, false);
    SetFontSize(ScreenFontSize);
    if (SystemValues[SysTick20] != 0) ConfigScreen.cursorFrame = (ConfigScreen.cursorFrame + 1) % 3;
    DrawPicture(CursorX, RowY[ConfigScreen.row], PictureCell(TitlePictures.cursor, ConfigScreen.cursorFrame), true);
    for (int row = ConfigAttackRow; row <= ConfigDifficultyRow; ++row) DrawRow(row);
    SetFontSize(SystemValues[SysFontSize]);
    for (int row = ConfigSaveRow; row <= ConfigSettingsRow; ++row) DrawRow(row);
    DrawHint(RowHint(ConfigScreen.row), ScreenWidth / 2, HintY);
}

} // namespace

std::string ConfigRowLabel(int row)
{
    return row >= 0 && row < ConfigRowCount ? RowLabel(row) : std::string();
}

std::string ConfigRowValue(int row)
{
    if (row < 0 || row >= ConfigRowCount) return {};
    if (row <= ConfigSpecialRow) return ButtonName(ButtonMappingAccess(RowButton[row], 0));
    if (row == ConfigDifficultyRow) return DifficultyText(DifficultyDivisor);
    return {};
}

std::string ConfigRowText(int row) { return ConfigRowLabel(row) + ConfigRowValue(row); }

void RunConfigScreen()
{
    if (ConfigScreen.inSettings) {
        ConfigScreen.inSettings = !RunSettingsScreen();
        return;
    }
    ConfigScreen.row = MoveMenuCursor(ConfigScreen.row, ConfigRowCount);
    if (ConfigScreen.row == ConfigDifficultyRow) ChooseDifficulty();
    const int captured = CapturedButton();
    if (captured != 0) ActOnRow(captured);
    DrawConfigScreen();
}
