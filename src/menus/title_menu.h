// Floor 4 of src/ (menus): includes adventure, core and the floors below.
// The title screen and its menu of five items, and the pictures of the title
// family (the high-score heading, the cursor and the configuration background
// are loaded here too).
#pragma once

#include <vector>

struct TitlePictureSet {
    int title = -1;                // "graphic/title/Title.bmp"
    std::vector<int> selected;     // five item cells, item 0 at the top
    std::vector<int> unselected;   // five cells cut like the selected ones
    int itemHeight = 0;            // one cell's height: also the menu's row pitch
    int highScoreHeading = -1;     // "graphic/title/hi-score.bmp"
    std::vector<int> cursor;       // three animation cells
    int configBackground = -1;     // "graphic/title/config.bmp"
    int settingsBackground = -1;   // "graphic/title/settings.bmp"
};
extern TitlePictureSet TitlePictures;

enum TitleItem : int {
    TitleStagesOnly = 0,
    TitleStory = 1,
    TitleHighScores = 2,
    TitleConfiguration = 3,
    TitleQuit = 4,
    TitleItemCount = 5,
};

struct TitleMenuState {
    int cursor = 0;       // kept between visits
    bool fadedIn = false; // set once the fade-in of this visit has been started
};
extern TitleMenuState TitleMenu;

void LoadTitleGraphics();
// One frame of the title menu: -1 while nothing is chosen, else the chosen item 0..4.
int RunTitleMenu();

// Cell `index` of a list of cells, or -1 (drawn as nothing) outside it.
int PictureCell(const std::vector<int>& cells, int index);
