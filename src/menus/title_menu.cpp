#include "menus/title_menu.h"

#include "core/fade.h"
#include "core/picture_cells.h"
#include "menus/hints.h"
#include "menus/menu_input.h"
#include "platform/platform.h"

TitlePictureSet TitlePictures;
TitleMenuState TitleMenu;

namespace {

constexpr int MenuX = 384;
constexpr int MenuY = 180;
constexpr int CursorCells = 3;

} // namespace

void LoadTitleGraphics()
{
    TitlePictures.title = LoadPicture("graphic/title/Title.bmp");
    TitlePictures.selected = LoadPictureDivided("graphic/title/modeSelect.bmp", TitleItemCount, 1, TitleItemCount);
    // The unselected strip is cut with the selected strip's cell size, so the two always line up.
    int cellWidth = 0;
    int cellHeight = 0;
    PictureSize(TitlePictures.selected.front(), cellWidth, cellHeight);
    TitlePictures.unselected = LoadPictureCells("graphic/title/modeUnSelect.bmp", TitleItemCount, 1, TitleItemCount,
                                                cellWidth, cellHeight);
    TitlePictures.itemHeight = cellHeight;
    TitlePictures.highScoreHeading = LoadPicture("graphic/title/hi-score.bmp");
    TitlePictures.cursor = LoadPictureDivided("graphic/title/cursor.bmp", CursorCells, 1, CursorCells);
    TitlePictures.configBackground = LoadPicture("graphic/title/config.bmp");
    TitlePictures.settingsBackground = LoadPicture("graphic/title/settings.bmp");
}

int PictureCell(const std::vector<int>& cells, int index)
{
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : -1;
}

namespace {

// Under the menu, on the title picture's right half.
constexpr int HintCentreX = 496;
constexpr int HintY = 362;

// A page in a browser has nothing to quit to: its menu ends before Quit.
int ShownItemCount() { return PlatformInBrowser() ? TitleQuit : TitleItemCount; }

void DrawTitleMenu()
{
    DrawPicture(0, 0, TitlePictures.title, false);
    for (int item = 0; item < ShownItemCount(); ++item) {
        const auto& cells = item == TitleMenu.cursor ? TitlePictures.selected : TitlePictures.unselected;
        DrawPicture(MenuX, MenuY + item * TitlePictures.itemHeight, PictureCell(cells, item), true);
    }
    DrawHint(Hint::Title, HintCentreX, HintY);
}

} // namespace

int RunTitleMenu()
{
    if (!TitleMenu.fadedIn) {
        SetFade(FadeFromPicture, 1);
        TitleMenu.fadedIn = true;
    }
    // Drawn before the input is read: a move shows on the next frame.
    DrawTitleMenu();
    TitleMenu.cursor = MoveMenuCursor(TitleMenu.cursor, ShownItemCount());
    if (MenuConfirmPressed()) {
        // The next visit fades in again.
        TitleMenu.fadedIn = false;
        return TitleMenu.cursor;
    }
    return -1;
}
