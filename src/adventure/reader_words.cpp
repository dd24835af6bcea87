/*
 * Looks up a fixed text by ReaderWord in the current language, names the bound keys in it, and
 * draws lines centred over a translucent black panel. Nothing is cached between calls, so a caller
 * drawing each frame gets the current language and bindings.
 */
#include "adventure/reader_words.h"

#include "core/filled_rectangle.h"
#include "core/key_names.h"
#include "core/language.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

struct Words {
    std::u16string japanese;
    std::u16string english;
};

const Words& WordsOf(ReaderWord word)
{
    // Rows are picked by the enum's numeric value, so they must stay in ReaderWord's order.
    static const Words words[] = {
        {u"{up}：履歴　{special}長押し：スキップ　{attack}：次へ", u"{up}: history   hold {special}: skip   {attack}: next"},
        {u"履歴", u"History"},
        {u"{up}{down}：読み返す　{attack}：閉じる", u"{up}/{down}: scroll   {attack}: close"},
        {u"スキップ", u"Skip"},
        {u"まだ読んでいない場面をスキップしますか？", u"Skip a scene you have not read?"},
        {u"{attack}：はい　{jump}：いいえ", u"{attack}: yes   {jump}: no"},
    };
    return words[static_cast<int>(word)];
}

constexpr int StripPadding = 4;
constexpr int StripOpacity = 160;

} // namespace

std::string ReaderText(ReaderWord word)
{
    const Words& words = WordsOf(word);
    // Placeholders such as {attack} are filled last, after the conversion to Shift-JIS.
    return FillKeyNames(Utf16ToSjis(InCurrentLanguage(words.japanese, words.english)));
}

void DrawReaderLine(const std::string& text, int y) { DrawReaderPanel({text}, y); }

void DrawReaderPanel(const std::vector<std::string>& lines, int y)
{
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, TextWidth(line));
    const int pitch = FontSize() * 3 / 2;
    const int padding = lines.size() > 1 ? StripPadding * 4 : StripPadding;
    // The last line has no gap below it: at font size 16 the pitch is 24, so two lines take 48 - 8
    // = 40.
    const int height = pitch * static_cast<int>(lines.size()) - (pitch - FontSize());
    SetBlend(BlendAlpha, StripOpacity);
    FillRectangle(ScreenWidth / 2 - width / 2 - padding * 2, y - padding, width + padding * 4, height + padding * 2,
                  MakeColour(0, 0, 0));
    // Blending ends before the text, which would otherwise be drawn translucent too.
    SetBlend(BlendNone, 0);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(ScreenWidth / 2 - TextWidth(lines[i]) / 2, y + static_cast<int>(i) * pitch, lines[i],
                 MakeColour(255, 255, 255), MakeColour(50, 50, 50));
}
