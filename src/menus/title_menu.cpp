#include "menus/title_menu.h"

#include "app/fade.h"
#include "menus/menu_input.h"
#include "platform/platform.h"

TitlePictureSet TitlePictures;
TitleMenuState TitleMenu;

namespace {

constexpr int MenuX = 384;
constexpr int MenuY = 180;
constexpr int CursorCells = 3;

struct CellSize {
    int width = 0;
    int height = 0;
};

// The size of one of `down` cells stacked in `path`, learnt from the whole picture.
CellSize StackedCellSize(const char* path, int down)
{
    CellSize size;
    const int whole = LoadPicture(path);
    PictureSize(whole, size.width, size.height);
    ReleasePicture(whole);
    size.height /= down;
    return size;
}

std::vector<int> LoadStackedCells(const char* path, int count, CellSize cell)
{
    return LoadPictureCells(path, count, 1, count, cell.width, cell.height);
}

} // namespace

void LoadTitleGraphics()
{
    TitlePictures.title = LoadPicture("graphic/title/Title.bmp");
    // Both item strips are cut alike, so the two pictures always line up.
    const CellSize item = StackedCellSize("graphic/title/modeSelect.bmp", TitleItemCount);
    TitlePictures.selected = LoadStackedCells("graphic/title/modeSelect.bmp", TitleItemCount, item);
    TitlePictures.unselected = LoadStackedCells("graphic/title/modeUnSelect.bmp", TitleItemCount, item);
    TitlePictures.itemHeight = item.height;
    TitlePictures.highScoreHeading = LoadPicture("graphic/title/hi-score.bmp");
    const CellSize cursor = StackedCellSize("graphic/title/cursor.bmp", CursorCells);
    TitlePictures.cursor = LoadStackedCells("graphic/title/cursor.bmp", CursorCells, cursor);
    TitlePictures.configBackground = LoadPicture("graphic/title/config.bmp");
}

int PictureCell(const std::vector<int>& cells, int index)
{
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : -1;
}

namespace {

void DrawTitleMenu()
{
    DrawPicture(0, 0, TitlePictures.title, false);
    for (int item = 0; item < TitleItemCount; ++item) {
        const auto& cells = item == TitleMenu.cursor ? TitlePictures.selected : TitlePictures.unselected;
        DrawPicture(MenuX, MenuY + item * TitlePictures.itemHeight, PictureCell(cells, item), true);
    }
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
    TitleMenu.cursor = MoveMenuCursor(TitleMenu.cursor, TitleItemCount);
    if (MenuConfirmPressed()) {
        // The next visit fades in again.
        TitleMenu.fadedIn = false;
        return TitleMenu.cursor;
    }
    return -1;
}
