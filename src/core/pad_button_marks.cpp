/*
 * Turns a button's place name into the text printed on the pad the player holds. Each family with
 * marks of its own has a small constant table; the lookup picks the table by family, scans it for
 * the place, then picks the English or Japanese column. A family without a table and a place
 * without a row end in the same fallback, the place name itself.
 */
#include "core/pad_button_marks.h"

#include <string_view>

namespace {

struct Marks {
    std::string_view place;
    std::u16string_view english;
    std::u16string_view japanese;
};

// Only the buttons whose marks differ from SDL's names are listed; the cross,
// the sticks and the rest are named alike on every pad.
constexpr Marks PlayStationMarks[] = {
    {"A", u"Cross", u"×"},      {"B", u"Circle", u"○"},   {"X", u"Square", u"□"},
    {"Y", u"Triangle", u"△"},   {"LB", u"L1", u"L1"},     {"RB", u"R1", u"R1"},
    {"Back", u"Share", u"SHARE"}, {"Start", u"Options", u"OPTIONS"}, {"Guide", u"PS", u"PS"},
    {"LS", u"L3", u"L3"},       {"RS", u"R3", u"R3"},
};

constexpr Marks NintendoMarks[] = {
    {"A", u"B", u"B"},          {"B", u"A", u"A"},        {"X", u"Y", u"Y"},
    {"Y", u"X", u"X"},          {"LB", u"L", u"L"},       {"RB", u"R", u"R"},
    {"Back", u"Minus", u"マイナス"}, {"Start", u"Plus", u"プラス"}, {"Guide", u"Home", u"HOME"},
    {"Misc", u"Capture", u"キャプチャー"},
};

// The pointer leads into a constant table, so it stays valid for the whole run; null means no row
// has that place.
template <size_t Count>
const Marks* Find(const Marks (&table)[Count], const std::string& place)
{
    for (const Marks& marks : table)
        if (marks.place == place) return &marks;
    return nullptr;
}

} // namespace

std::u16string PadButtonMark(const std::string& place, ControllerFamily family, Language language)
{
    const Marks* marks = nullptr;
    if (family == ControllerFamily::PlayStation) marks = Find(PlayStationMarks, place);
    if (family == ControllerFamily::Nintendo) marks = Find(NintendoMarks, place);
    // A Nintendo pad's "LS" has no row and comes back as "LS". Each byte widens to one UTF-16
    // unit, which is right only while place names are plain ASCII.
    if (marks == nullptr) return std::u16string(place.begin(), place.end());
    return std::u16string(language == Language::English ? marks->english : marks->japanese);
}
