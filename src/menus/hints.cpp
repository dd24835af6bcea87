/*
 * Turns a hint into a line in the current language, puts the bound keys' names in place of marks
 * such as {attack}, and draws it centred but held inside the screen's margins.
 */
#include "menus/hints.h"

#include <algorithm>

#include "core/clock.h"
#include "core/key_names.h"
#include "menus/menu_text.h"
#include "platform/platform.h"

namespace {

struct HintWords {
    std::u16string japanese;
    const char* english;
};

const HintWords& WordsOf(Hint hint)
{
    // Indexed by the hint's value, so the entries must keep the order of the enum: Hint::Ending is
    // 4 and finds "Press {attack}". A new hint needs its words at the same place.
    static const HintWords words[] = {
        {u"{up}{down}：選ぶ　{attack}：決定", "{up}/{down}: choose   {attack}: select"},
        {u"{up}{down}：選ぶ　押したボタンを割り当て", "{up}/{down}: choose   press a button to bind it"},
        {u"{up}{down}：選ぶ　{left}{right}：変える", "{up}/{down}: choose   {left}/{right}: change"},
        {u"{up}{down}：選ぶ　どのボタンでも決定", "{up}/{down}: choose   any button: confirm"},
        {u"{attack}を押してください", "Press {attack}"},
        {u"{up}{down}：選ぶ　{attack}：決定　{pause}：再開", "{up}/{down}: choose   {attack}: confirm   {pause}: resume"},
        {u"{up}{down}：選ぶ　{left}{right}：変える　{attack}：決定", "{up}/{down}: choose   {left}/{right}: change   {attack}: select"},
        {u"{attack}のあとキーを押すと割り当て", "{attack}, then the new key: bind it"},
        {u"{attack}のあとボタンを押すと割り当て", "{attack}, then the new controller button: bind it"},
        {u"{down}：リプレイを選ぶ　{special}：見る", "{down}: choose a replay   {special}: watch it"},
        {u"{up}{down}：選ぶ　{left}{right}：オン／オフ　{attack}：並べ替え", "{up}/{down}: choose   {left}/{right}: on/off   {attack}: move"},
        {u"{up}{down}：動かす　{attack}：ここに置く", "{up}/{down}: move   {attack}: put it here"},
    };
    return words[static_cast<int>(hint)];
}

} // namespace

std::string HintText(Hint hint)
{
    const HintWords& words = WordsOf(hint);
    return FillKeyNames(MenuWordsIn(words.japanese, words.english));
}

void DrawHint(Hint hint, int centreX, int y)
{
    const int screenSize = FontSize();
    // Set before measuring, as the width depends on the font size; the caller's size is put back
    // at the end.
    SetFontSize(SystemValues[SysFontSize]);
    const std::string text = HintText(hint);
    // Centred where the screen puts it, but never past the screen's edges: a
    // controller's names ("Triangle button") are longer than a key's.
    constexpr int EdgeMargin = 8;
    const int width = TextWidth(text);
    // The left margin wins when both cannot hold: on a screen 640 wide, a text of 630 centred at
    // 320 gives 5, then 2 for the right margin, then 8.
    const int x = std::max(EdgeMargin, std::min(centreX - width / 2, ScreenWidth - EdgeMargin - width));
    DrawMenuText(x, y, text, MenuWhite());
    SetFontSize(screenSize);
}
