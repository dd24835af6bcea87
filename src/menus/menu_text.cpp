#include "menus/menu_text.h"

#include "core/language.h"
#include "platform/platform.h"

std::vector<DrawnText>* MenuTextLog = nullptr;

void DrawMenuText(int x, int y, const std::string& text, unsigned colour)
{
    DrawText(x, y, text, colour, MakeColour(50, 50, 50));
    if (MenuTextLog) MenuTextLog->push_back({x, y, text, colour, FontSize()});
}

std::string MenuWords(const std::u16string& text) { return Utf16ToSjis(text); }

std::string MenuWordsIn(const std::u16string& japanese, const char* english)
{
    return CurrentLanguage() == Language::Japanese ? MenuWords(japanese) : std::string(english);
}

unsigned MenuWhite() { return MakeColour(255, 255, 255); }
