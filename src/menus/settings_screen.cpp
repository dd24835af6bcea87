// The settings screen. Every change takes effect at once (the mods' at the
// title); leaving the screen keeps the settings in Settings.json. The main
// page (sound, window, language), the controls of one device, keyboard or
// controller, where a row takes the next key or button pressed, and the mods
// (menus/mods_page.h).
#include "menus/settings_screen.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/control_binding.h"
#include "core/input.h"
#include "core/language_choice.h"
#include "core/run_timer.h"
#include "core/settings_apply.h"
#include "core/pad_button_marks.h"
#include "core/rumble.h"
#include "core/settings_file.h"
#include "menus/hints.h"
#include "menus/menu_input.h"
#include "menus/menu_text.h"
#include "menus/mods_page.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

namespace {

enum MainRow : int {
    MusicRow, EffectsRow, WindowRow, FullscreenRow, FitRow, BackgroundRow, LanguageRow, AutoAdvanceRow,
    TitleDemoRow, RunTimerRow, RumbleRow,
    KeyboardRow, ControllerRow, ModsRow, BackRow, MainRowCount,
};

enum class Page { Main, Keyboard, Controller, Mods };

// The controls page: the directions (up, down, left, right), then the bits
// that some action is bound to, then "Restore defaults" and "Back". A button
// no action uses has no row: binding a key to it would do nothing.
constexpr int DirectionSlots[4] = {3, 0, 1, 2};
constexpr int DirectionCount = 4;

// A key or button is waited for this long before the row gives up.
constexpr int WaitMs = 5000;

constexpr int LabelX = 64;
constexpr int ValueX = 360;
// The main page has fifteen rows; the controls page at most ten (four
// directions, four actions, restore, back).
constexpr int RowsTop = 96;
constexpr int RowPitch = 24;
// Rows never smaller than the game's default size, whatever a story set.
constexpr int SmallestRowFontSize = 16;
constexpr int CursorX = 40;
constexpr int HintY = 460;

struct SettingsScreenState {
    Page page = Page::Main;
    int row = 0;
    int waitLeftMs = 0;  // > 0: the row under the cursor takes the next key or button
    // A key just bound is still down, and now means something: nothing is read
    // until every button is up again, or it would confirm the row once more.
    bool awaitRelease = false;
};
SettingsScreenState Screen;

std::string OnOff(bool on) { return on ? MenuWordsIn(u"オン", "On") : MenuWordsIn(u"オフ", "Off"); }

// "< 8 >", with the arrows only where the value can still go.
std::string Stepper(const std::string& value, bool canLower, bool canRaise)
{
    return std::string(canLower ? "< " : "  ") + value + (canRaise ? " >" : "");
}

std::string MainLabel(int row)
{
    switch (row) {
    case MusicRow: return MenuWordsIn(u"音楽の音量", "Music volume");
    case EffectsRow: return MenuWordsIn(u"効果音の音量", "Effects volume");
    case WindowRow: return MenuWordsIn(u"ウィンドウの大きさ", "Window size");
    case FullscreenRow: return MenuWordsIn(u"フルスクリーン", "Fullscreen");
    case FitRow: return MenuWordsIn(u"フルスクリーンの拡大", "Fullscreen scaling");
    case BackgroundRow: return MenuWordsIn(u"裏にあるときは消音", "Mute in the background");
    case LanguageRow: return MenuWordsIn(u"言語", "Language");
    case AutoAdvanceRow: return MenuWordsIn(u"ストーリーの自動送り", "Story auto-advance");
    case TitleDemoRow: return MenuWordsIn(u"タイトルのデモ", "Title demo");
    case RunTimerRow: return MenuWordsIn(u"タイマー", "Timer");
    case RumbleRow: return MenuWordsIn(u"コントローラーの振動", "Controller rumble");
    case KeyboardRow: return MenuWordsIn(u"キーボードの操作", "Keyboard controls");
    case ControllerRow: return MenuWordsIn(u"コントローラーの操作", "Controller controls");
    case ModsRow: return MenuWordsIn(u"MOD", "Mods");
    default: return MenuWordsIn(u"戻る", "Back");
    }
}

// The main page's rows, in order. A page in a browser has no window to size
// (the page sizes the game) and no mods folder, so those rows are left out there.
std::vector<int> ShownMainRows()
{
    std::vector<int> rows;
    for (int row = 0; row < MainRowCount; ++row) {
        if ((row != WindowRow && row != ModsRow) || !PlatformInBrowser()) rows.push_back(row);
    }
    return rows;
}

int MainRowAt(int position) { return ShownMainRows()[static_cast<size_t>(position)]; }

int PositionOfMainRow(int row)
{
    const std::vector<int> rows = ShownMainRows();
    return static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
}

std::string MainValue(int row)
{
    const DisplayChoice shown = CurrentDisplayChoice();
    switch (row) {
    case MusicRow: return Stepper(std::to_string(Settings.musicLevel), Settings.musicLevel > 0, Settings.musicLevel < 10);
    case EffectsRow:
        return Stepper(std::to_string(Settings.effectsLevel), Settings.effectsLevel > 0, Settings.effectsLevel < 10);
    case WindowRow:
        return Stepper(std::to_string(shown.windowScale) + "x", shown.windowScale > 1,
                       shown.windowScale < LargestFittingWindowScale());
    case FullscreenRow: return OnOff(shown.fullscreen);
    case FitRow:
        return Settings.fitFullscreen ? MenuWordsIn(u"画面に合わせる", "Fit")
                                      : MenuWordsIn(u"くっきり（整数倍）", "Sharp (whole pixels)");
    case BackgroundRow: return OnOff(Settings.muteUnfocused);
    case ModsRow: return ModsSummary();
    case LanguageRow: return CurrentLanguage() == Language::Japanese ? MenuWords(u"日本語") : "English";
    case AutoAdvanceRow: {
        static const char16_t* const japanese[] = {u"オフ", u"ゆっくり", u"ふつう", u"はやい"};
        static const char* const english[] = {"Off", "Slow", "Normal", "Fast"};
        const int speed = Settings.autoAdvance;
        return Stepper(MenuWordsIn(japanese[speed], english[speed]), speed > 0, speed < 3);
    }
    case TitleDemoRow: return OnOff(Settings.titleDemo);
    case RunTimerRow: {
        static const char16_t* const japanese[] = {u"オフ", u"ステージ", u"通し"};
        static const char* const english[] = {"Off", "Stage", "Whole run"};
        const int shown = Settings.runTimer;
        return Stepper(MenuWordsIn(japanese[shown], english[shown]), shown > RunTimerOff, shown < RunTimerRun);
    }
    case RumbleRow:
        return Settings.rumbleLevel == 0 ? Stepper(OnOff(false), false, true)
                                         : Stepper(std::to_string(Settings.rumbleLevel), true, Settings.rumbleLevel < 10);
    default: return {};
    }
}

// The actions a bit of the mask can be bound to, in the order a label names them.
struct Action {
    int logical;
    const char16_t* japanese;
    const char* english;
};
const Action Actions[] = {
    {LogicalAttack, u"攻撃", "Attack"}, {LogicalJump, u"ジャンプ", "Jump"},
    {LogicalSpecial, u"特殊攻撃", "Special attack"}, {LogicalPause, u"ポーズ", "Pause"},
};

bool BoundTo(const Action& action, int slot) { return ButtonMappingAccess(action.logical, 0) == 1 << slot; }

// The actions bound to a bit of the mask, "Jump" or "Attack / Pause"; empty for none.
std::string ActionsOf(int slot)
{
    std::string label;
    for (const Action& action : Actions) {
        if (!BoundTo(action, slot)) continue;
        label += (label.empty() ? "" : " / ") + MenuWordsIn(action.japanese, action.english);
    }
    return label;
}

// What a bit of the mask does: a direction, or the actions bound to it.
std::string SlotLabel(int slot)
{
    static const std::u16string japaneseDirections[4] = {u"下", u"左", u"右", u"上"};
    static const char* const englishDirections[4] = {"Down", "Left", "Right", "Up"};
    if (slot < DirectionCount) return MenuWordsIn(japaneseDirections[slot], englishDirections[slot]);
    return ActionsOf(slot);
}

// The slots with a row, in the order of the rows.
std::vector<int> ShownSlots()
{
    std::vector<int> slots(std::begin(DirectionSlots), std::end(DirectionSlots));
    for (int slot = DirectionCount; slot < ControlBitCount; ++slot) {
        if (std::any_of(std::begin(Actions), std::end(Actions), [slot](const Action& a) { return BoundTo(a, slot); }))
            slots.push_back(slot);
    }
    return slots;
}

int ControlRowCount() { return static_cast<int>(ShownSlots().size()) + 2; }
bool IsRestoreRow(int row) { return row == ControlRowCount() - 2; }
bool IsControlsBackRow(int row) { return row == ControlRowCount() - 1; }

const ControlCodes& DeviceCodes(const ControlMap& map)
{
    return Screen.page == Page::Keyboard ? map.keys : map.padButtons;
}

std::string SlotValue(int row, int slot)
{
    const int code = DeviceCodes(CurrentControlMap())[static_cast<size_t>(slot)];
    if (Screen.waitLeftMs > 0 && Screen.row == row) {
        return Screen.page == Page::Keyboard ? MenuWordsIn(u"キーを押してください", "Press a key...")
                                             : MenuWordsIn(u"ボタンを押してください", "Press a button...");
    }
    if (code < 0) return MenuWordsIn(u"未設定", "unassigned");
    if (Screen.page == Page::Keyboard) return KeyName(code);
    return MenuWords(PadButtonMark(PadButtonName(code), CurrentControllerFamily(), CurrentLanguage()));
}

// Keeps the device's codes in the settings by name and applies them.
void StoreCodes(const ControlCodes& codes)
{
    if (Screen.page == Page::Keyboard) {
        Settings.keys = KeyNamesOf(codes);
    } else {
        Settings.padButtons = PadButtonNamesOf(codes);
    }
    ApplySettings();
}

int Step()
{
    if (GetButtonState(ButtonLeft, 1) == ButtonPressed) return -1;
    if (GetButtonState(ButtonRight, 1) == ButtonPressed) return 1;
    return 0;
}

void ChangeMainValue(int row, int step)
{
    switch (row) {
    case MusicRow: Settings.musicLevel = std::clamp(Settings.musicLevel + step, 0, 10); CommandLineOverrides.mute = false; break;
    case EffectsRow:
        Settings.effectsLevel = std::clamp(Settings.effectsLevel + step, 0, 10);
        CommandLineOverrides.mute = false;
        break;
    case WindowRow:
        Settings.windowScale = std::clamp(CurrentDisplayChoice().windowScale + step, 1, LargestFittingWindowScale());
        CommandLineOverrides.windowScale.reset();
        break;
    case FullscreenRow:
        Settings.fullscreen = !CurrentDisplayChoice().fullscreen;
        CommandLineOverrides.fullscreen.reset();
        break;
    case FitRow: Settings.fitFullscreen = !Settings.fitFullscreen; break;
    case BackgroundRow: Settings.muteUnfocused = !Settings.muteUnfocused; break;
    case AutoAdvanceRow: Settings.autoAdvance = std::clamp(Settings.autoAdvance + step, 0, 3); break;
    case TitleDemoRow: Settings.titleDemo = !Settings.titleDemo; break;
    case RunTimerRow: Settings.runTimer = std::clamp(Settings.runTimer + step, int{RunTimerOff}, int{RunTimerRun}); break;
    case RumbleRow:
        Settings.rumbleLevel = std::clamp(Settings.rumbleLevel + step, 0, 10);
        // A taste of the new strength, when there is a controller to feel it.
        Rumble(RumbleCause::PlayerHurt);
        break;
    case LanguageRow:
        Settings.language = step < 0 ? Language::Japanese : Language::English;
        ApplyLanguage(*Settings.language);
        return;
    default: return;
    }
    ApplySettings();
}

// True when the player leaves the screen.
bool RunMainPage()
{
    Screen.row = MoveMenuCursor(Screen.row, static_cast<int>(ShownMainRows().size()));
    const int row = MainRowAt(Screen.row);
    const int step = Step();
    if (step != 0) ChangeMainValue(row, step);
    if (!MenuConfirmPressed()) return false;
    if (row == ModsRow) {
        Screen.page = Page::Mods;
        OpenModsPage();
    } else if (row == KeyboardRow || row == ControllerRow) {
        Screen.page = row == KeyboardRow ? Page::Keyboard : Page::Controller;
        Screen.row = 0;
    } else if (row == BackRow) {
        WriteSettings();
        return true;
    } else if (row == FullscreenRow || row == FitRow || row == BackgroundRow || row == TitleDemoRow) {
        ChangeMainValue(row, 1);  // a switch flips on confirm too
    }
    return false;
}

void RunControlsPage()
{
    if (Screen.awaitRelease) {
        Screen.awaitRelease = Input.current != 0;
        StashInput();
        return;
    }
    if (Screen.waitLeftMs > 0) {
        const int code = Screen.page == Page::Keyboard ? TakePressedKey() : TakePressedPadButton();
        Screen.waitLeftMs -= ElapsedMs;
        if (code >= 0) {
            ControlCodes codes = DeviceCodes(CurrentControlMap());
            BindControl(codes, ShownSlots()[static_cast<size_t>(Screen.row)], code);
            StoreCodes(codes);
            Screen.waitLeftMs = 0;
            Screen.awaitRelease = true;
        }
        // The key just bound must not also move the cursor or confirm.
        StashInput();
        return;
    }
    Screen.row = MoveMenuCursor(Screen.row, ControlRowCount());
    if (!MenuConfirmPressed()) return;
    if (Screen.row < static_cast<int>(ShownSlots().size())) {
        TakePressedKey();  // forget the confirming press itself
        TakePressedPadButton();
        Screen.waitLeftMs = WaitMs;
    } else if (IsRestoreRow(Screen.row)) {
        StoreCodes(DeviceCodes(DefaultControlMap()));
    } else {
        Screen.row = PositionOfMainRow(Screen.page == Page::Keyboard ? KeyboardRow : ControllerRow);
        Screen.page = Page::Main;
    }
}

void DrawRows(int count, std::string (*label)(int), std::string (*value)(int))
{
    DrawPicture(CursorX, RowsTop + Screen.row * RowPitch - 2, PictureCell(TitlePictures.cursor, 0), true);
    for (int row = 0; row < count; ++row) {
        DrawMenuText(LabelX, RowsTop + row * RowPitch, label(row), MenuWhite());
        const std::string shown = value(row);
        if (!shown.empty()) DrawMenuText(ValueX, RowsTop + row * RowPitch, shown, MenuWhite());
    }
}

std::string ControlLabel(int row)
{
    if (IsRestoreRow(row)) return MenuWordsIn(u"初期設定に戻す", "Restore defaults");
    if (IsControlsBackRow(row)) return MenuWordsIn(u"戻る", "Back");
    return SlotLabel(ShownSlots()[static_cast<size_t>(row)]);
}

std::string ControlValue(int row)
{
    const std::vector<int> slots = ShownSlots();
    return row < static_cast<int>(slots.size()) ? SlotValue(row, slots[static_cast<size_t>(row)]) : std::string();
}

void DrawScreen()
{
    DrawPicture(0, 0, TitlePictures.settingsBackground, false);
    const int screenSize = FontSize();
    SetFontSize(std::max(SystemValues[SysFontSize], SmallestRowFontSize));
    if (Screen.page == Page::Main) {
        DrawRows(static_cast<int>(ShownMainRows().size()), [](int at) { return MainLabel(MainRowAt(at)); },
                 [](int at) { return MainValue(MainRowAt(at)); });
        DrawHint(Hint::SettingsMain, ScreenWidth / 2, HintY);
    } else {
        DrawRows(ControlRowCount(), ControlLabel, ControlValue);
        DrawHint(Screen.page == Page::Keyboard ? Hint::SettingsKeys : Hint::SettingsButtons, ScreenWidth / 2, HintY);
    }
    SetFontSize(screenSize);
}

} // namespace

void OpenSettingsScreen() { Screen = SettingsScreenState{}; }

bool RunSettingsScreen()
{
    bool left = false;
    if (Screen.page == Page::Main) {
        left = RunMainPage();
    } else if (Screen.page == Page::Mods) {
        const int screenSize = FontSize();
        SetFontSize(std::max(SystemValues[SysFontSize], SmallestRowFontSize));
        if (RunModsPage(RowsTop, RowPitch)) {
            Screen.page = Page::Main;
            Screen.row = PositionOfMainRow(ModsRow);
        }
        SetFontSize(screenSize);
        return false;
    } else {
        RunControlsPage();
    }
    DrawScreen();
    return left;
}
