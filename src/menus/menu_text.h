// Text on the menu screens: always drawn with the dark grey edge, and recorded
// for whoever wants to read back what a screen wrote (tests).
#pragma once

#include <string>
#include <vector>

struct DrawnText {
    int x = 0;
    int y = 0;
    std::string text;  // Shift-JIS, as drawn
    unsigned colour = 0;
    int fontSize = 0;
};

// While non-null, every menu text drawn is appended here as well.
extern std::vector<DrawnText>* MenuTextLog;

// Draws Shift-JIS `text` at (x, y) in `colour` with the (50, 50, 50) edge.
void DrawMenuText(int x, int y, const std::string& text, unsigned colour);

// The menus' own words are written here in UTF-16 and drawn in Shift-JIS.
std::string MenuWords(const std::u16string& text);
// The words written for the current language: the Japanese ones, or the English.
std::string MenuWordsIn(const std::u16string& japanese, const char* english);

// UTF-8 text from outside (a mod's name) as Shift-JIS; what Shift-JIS lacks, or
// what is not UTF-8, shows as '?'.
std::string MenuWordsFromUtf8(const std::string& text);

unsigned MenuWhite();
