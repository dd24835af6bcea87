#include "core/key_names.h"

#include "core/input.h"
#include "core/language.h"
#include "core/pad_button_marks.h"
#include "platform/platform.h"

#include <string_view>

namespace {

struct Placeholder {
    std::u16string_view name;  // between the braces
    int code;                  // a logical button, or a direction's physical bit
};

// Logical codes go through the button mapping; the direction bits are not
// logical codes, so the mapping hands them back unchanged.
constexpr Placeholder Placeholders[] = {
    {u"attack", LogicalAttack}, {u"jump", LogicalJump}, {u"special", LogicalSpecial},
    {u"pause", LogicalPause},   {u"up", ButtonUp},      {u"down", ButtonDown},
    {u"left", ButtonLeft},      {u"right", ButtonRight},
};

struct DirectionName {
    int bit;
    std::u16string_view japanese;
    std::u16string_view english;
};

// The arrow keys and the pad's cross point the same ways, so a direction has
// one name whichever device is in use.
constexpr DirectionName DirectionNames[] = {
    {ButtonUp, u"↑", u"Up"},
    {ButtonDown, u"↓", u"Down"},
    {ButtonLeft, u"←", u"Left"},
    {ButtonRight, u"→", u"Right"},
};

const Placeholder* FindPlaceholder(std::u16string_view name)
{
    for (const Placeholder& placeholder : Placeholders)
        if (placeholder.name == name) return &placeholder;
    return nullptr;
}

std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

bool AllCapitals(std::u16string_view label)
{
    for (char16_t c : label)
        if (c < u'A' || c > u'Z') return false;
    return true;
}

// Japanese text writes a pad's letter marks full-width ("Ａボタン"), as the
// game's own menus do; a mark that is a word stays as written ("Startボタン").
std::u16string ControllerButtonName(const std::string& label, ControllerFamily family)
{
    std::u16string mark = PadButtonMark(label, family, CurrentLanguage());
    if (CurrentLanguage() == Language::English) return mark + u" button";
    if (AllCapitals(mark)) {
        for (char16_t& c : mark) c = static_cast<char16_t>(c - u'A' + u'Ａ');
    }
    return mark + u"ボタン";
}

// Empty when neither device has anything that sets the bit.
std::u16string BitName(int bit, bool controller, ControllerFamily family)
{
    for (const DirectionName& direction : DirectionNames)
        if (direction.bit == bit) return std::u16string(InCurrentLanguage(direction.japanese, direction.english));
    if (controller) {
        const std::string label = ControllerButtonLabel(bit);
        // Bits the pad has no button for are still on the keyboard.
        if (!label.empty()) return ControllerButtonName(label, family);
    }
    return Widen(KeyboardKeyLabel(bit));
}

// Two keys bound to one action: the lowest bit speaks for both. A mask that
// nothing can press (0, or bits no key sets) is an action the player cannot
// take, and the text says so.
std::u16string BoundName(int mask, bool controller, ControllerFamily family)
{
    const auto bits = static_cast<unsigned>(mask);
    for (int shift = 0; shift < 32; ++shift) {
        if (((bits >> shift) & 1u) == 0) continue;
        std::u16string name = BitName(static_cast<int>(1u << shift), controller, family);
        if (!name.empty()) return name;
    }
    return std::u16string(InCurrentLanguage(std::u16string_view(u"未設定"), std::u16string_view(u"unassigned")));
}

} // namespace

std::string FillKeyNamesFor(const std::string& text, bool controller, ControllerFamily family)
{
    // Without a '{' byte there is no placeholder; the text is left untouched.
    if (text.find('{') == std::string::npos) return text;
    // The braces are looked for in UTF-16: in Shift-JIS, '{' and '}' are also
    // the second bytes of characters such as "ボ" and "マ".
    const std::u16string wide = SjisToUtf16(text);
    std::u16string filled;
    bool replaced = false;
    size_t copied = 0;
    size_t open = wide.find(u'{');
    while (open != std::u16string::npos) {
        const size_t close = wide.find(u'}', open + 1);
        if (close == std::u16string::npos) break;
        const Placeholder* placeholder = FindPlaceholder(std::u16string_view(wide).substr(open + 1, close - open - 1));
        if (placeholder != nullptr) {
            filled.append(wide, copied, open - copied);
            filled += BoundName(ButtonMappingAccess(placeholder->code, 0), controller, family);
            copied = close + 1;
            replaced = true;
        }
        open = wide.find(u'{', placeholder != nullptr ? close + 1 : open + 1);
    }
    if (!replaced) return text;
    filled.append(wide, copied);
    return Utf16ToSjis(filled);
}

std::string FillKeyNames(const std::string& text)
{
    return FillKeyNamesFor(text, ControllerUsedLast(), CurrentControllerFamily());
}
