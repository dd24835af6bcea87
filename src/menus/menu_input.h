// How the menus read the buttons: the raw up and down bits move a cursor, and
// attack or jump newly pressed confirms.
#pragma once

// Moves a menu cursor over `count` rows: down first, then up, then wrapped
// around, so down and up in the same frame cancel out. With no rows it stays 0.
int MoveMenuCursor(int cursor, int count);

// Attack or jump newly pressed. A button already down when the menu appeared
// reads as held, so it confirms nothing until it is pressed again.
bool MenuConfirmPressed();
