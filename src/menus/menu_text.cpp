/*
 * Draws the menus' text through one function that can also log it, and turns their UTF-16 or UTF-8
 * words into the Shift-JIS it draws.
 */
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

std::string MenuWordsFromUtf8(const std::string& text)
{
    std::u16string wide;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 110 means 2, 1110 means 3, 11110 means 4. A 0
        // marks a byte that cannot start a character.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool good = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
            code = (code << 6) | (next & 0x3F);
        }
        // One character of the Basic Multilingual Plane, else a stand-in.
        wide += good && code < 0x10000 && (code < 0xD800 || code > 0xDFFF) ? static_cast<char16_t>(code) : u'?';
        // A bad sequence gives up one byte only, so a good character right after it is still read.
        i += good ? static_cast<size_t>(length) : 1;
    }
    return Utf16ToSjis(wide);
}

unsigned MenuWhite() { return MakeColour(255, 255, 255); }
