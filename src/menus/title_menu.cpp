#include "menus/title_menu.h"

void LoadTitleGraphics() {}
int RunTitleMenu() { return -1; }
