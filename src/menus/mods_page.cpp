/*
 * Lists the mods found, in the order of their entries in Settings.mods, and lets the player switch
 * them on or off and reorder them. Each frame rebuilds the list of shown entries, handles the
 * input, then draws. Page.moving decides what up and down do: move the cursor, or carry the mod
 * under it along. Edits go straight into Settings.mods, and the summary for the main page counts
 * over the same list.
 */
#include "menus/mods_page.h"

#include <algorithm>
#include <vector>

#include "core/language.h"
#include "core/input.h"
#include "core/mod_set.h"
#include "core/settings_file.h"
#include "menus/hints.h"
#include "menus/menu_input.h"
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "platform/platform.h"

namespace {

constexpr int LabelX = 64;
constexpr int ValueX = 400;
constexpr int CursorX = 40;
constexpr int NoteX = 64;
constexpr int NoteY = 428;
constexpr int HintY = 460;
// Rows shown at once; the list scrolls to keep the cursor in them.
constexpr int VisibleRows = 9;

struct ModsPageState {
    int row = 0;          // a mod's row, or the last: back
    bool moving = false;  // the mod under the cursor is picked up
};
ModsPageState Page;

// The choices of the mods found now, in their order: indexes into Settings.mods.
std::vector<size_t> ShownChoices()
{
    // Entries whose mod is not found now are left out but keep their place in Settings.mods, so a
    // row and its index can differ: with three entries and the middle one not found, the result is
    // 0, 2.
    std::vector<size_t> shown;
    for (size_t i = 0; i < Settings.mods.size(); ++i) {
        const std::string& id = Settings.mods[i].id;
        if (std::any_of(Mods.found.begin(), Mods.found.end(), [&](const FoundMod& m) { return m.manifest.id == id; }))
            shown.push_back(i);
    }
    return shown;
}

const FoundMod& ModOf(const ModChoice& choice)
{
    // The choice must be one that ShownChoices let through: the result of the search is used
    // without a test for the end.
    return *std::find_if(Mods.found.begin(), Mods.found.end(),
                         [&](const FoundMod& m) { return m.manifest.id == choice.id; });
}

bool Pressed(int button) { return GetButtonState(button, 1) == ButtonPressed; }

// Moves the picked-up mod one place up (-1) or down (1) among those shown.
void MovePickedUp(const std::vector<size_t>& shown, int step)
{
    const int to = Page.row + step;
    // A move past either end does nothing, and the back row is not in the list, so a mod cannot
    // land on it.
    if (to < 0 || to >= static_cast<int>(shown.size())) return;
    // Swapping through the list steps over hidden entries: with 0, 2 shown, moving row 0 down
    // swaps entries 0 and 2 and leaves 1 where it is.
    std::swap(Settings.mods[shown[static_cast<size_t>(Page.row)]], Settings.mods[shown[static_cast<size_t>(to)]]);
    Page.row = to;
}

void Draw(int rowsTop, int rowPitch, const std::vector<size_t>& shown)
{
    DrawPicture(0, 0, TitlePictures.settingsBackground, false);
    const int rows = static_cast<int>(shown.size()) + 1;
    // Scrolls only when the cursor would pass the ninth visible row: with 12 rows, row 8 gives 0,
    // row 10 gives 2 and row 11 gives 3, the furthest it can go.
    const int first = std::clamp(Page.row - (VisibleRows - 1), 0, std::max(0, rows - VisibleRows));
    for (int row = first; row < rows && row < first + VisibleRows; ++row) {
        const int y = rowsTop + (row - first) * rowPitch;
        if (row == Page.row) DrawPicture(CursorX, y - 2, PictureCell(TitlePictures.cursor, 0), true);
        if (row == rows - 1) {
            DrawMenuText(LabelX, y, MenuWordsIn(u"戻る", "Back"), MenuWhite());
            continue;
        }
        const ModChoice& choice = Settings.mods[shown[static_cast<size_t>(row)]];
        const FoundMod& mod = ModOf(choice);
        DrawMenuText(LabelX, y, MenuWordsFromUtf8(mod.manifest.name + " " + mod.manifest.version), MenuWhite());
        const std::string value = Page.moving && row == Page.row ? MenuWordsIn(u"移動中", "Moving")
                                  : choice.enabled              ? MenuWordsIn(u"オン", "On")
                                                                : MenuWordsIn(u"オフ", "Off");
        DrawMenuText(ValueX, y, value, MenuWhite());
    }
    if (shown.empty()) {
        // The back row takes the first place when there are no mods, so this goes one row below
        // it.
        DrawMenuText(LabelX, rowsTop + rowPitch,
                     MenuWordsIn(u"MODがありません（modsフォルダに入れてください）", "No mods (put them in the mods folder)"),
                     MenuWhite());
    }
    DrawMenuText(NoteX, NoteY,
                 MenuWordsIn(u"変更はタイトル画面に戻ったときに反映されます", "Changes take effect back at the title"),
                 MenuWhite());
    DrawHint(Page.moving ? Hint::SettingsModMove : Hint::SettingsMods, ScreenWidth / 2, HintY);
}

} // namespace

void OpenModsPage() { Page = ModsPageState{}; }

bool RunModsPage(int rowsTop, int rowPitch)
{
    // Stays good for the drawing below even after a move, which swaps what the entries hold and
    // not the indexes.
    const std::vector<size_t> shown = ShownChoices();
    const int rows = static_cast<int>(shown.size()) + 1;
    bool back = false;
    if (Page.moving) {
        if (Pressed(ButtonUp)) MovePickedUp(shown, -1);
        if (Pressed(ButtonDown)) MovePickedUp(shown, 1);
        if (MenuConfirmPressed()) Page.moving = false;
    } else {
        // The old row is brought into range first, in case the list has become shorter since the
        // last frame.
        Page.row = MoveMenuCursor(std::min(Page.row, rows - 1), rows);
        const bool onMod = Page.row < rows - 1;
        if (onMod && (Pressed(ButtonLeft) || Pressed(ButtonRight))) {
            ModChoice& choice = Settings.mods[shown[static_cast<size_t>(Page.row)]];
            // Set, not toggled: right on a mod that is on leaves it on, and right wins if both are
            // pressed together.
            choice.enabled = Pressed(ButtonRight);
        }
        if (MenuConfirmPressed()) {
            back = !onMod;
            // The branch for moving was passed over on this frame, so the press that picks a mod
            // up does not put it down again.
            Page.moving = onMod;
        }
    }
    Draw(rowsTop, rowPitch, shown);
    return back;
}

std::string ModsSummary()
{
    const std::vector<size_t> shown = ShownChoices();
    if (shown.empty()) return MenuWordsIn(u"なし", "None");
    // Counts the shown entries only, so a mod that is on but not found adds to neither number.
    const auto on = std::count_if(shown.begin(), shown.end(), [](size_t i) { return Settings.mods[i].enabled; });
    const std::string count = std::to_string(on);
    const std::string all = std::to_string(shown.size());
    return CurrentLanguage() == Language::Japanese ? count + MenuWords(u"個オン（全") + all + MenuWords(u"個）")
                                                   : count + " of " + all + " on";
}
