/*
 * Checks that placeholders such as {attack} in a text turn into the name of the key or pad button
 * bound to that action. The table sets the attack mapping and the language, converts both texts to
 * Shift-JIS and compares the bytes. Two tests outside the table cover bytes that must pass through
 * untouched and the call that finds out about the controller by itself. Mapping and language are
 * globals, so they are put back afterwards.
 */
#include "core/input.h"
#include "core/key_names.h"
#include "core/language.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The family has a default so that most rows can leave it out; it matters only when controller is
// true.
struct KeyNameCase {
    const char* what;
    Language language;
    bool controller;
    int attackMask;  // the attack button's mapping for this case
    std::u16string text;
    std::u16string filled;
    ControllerFamily family = ControllerFamily::Xbox;
};

// When several bits are bound, the lowest one with a name is used: 0x80 | 0x20 gives X, the key of
// 0x20, and 0x4000 | 0x40 skips 0x4000 and gives C. Placeholder names are case-sensitive. A brace
// that opens no known placeholder is copied and the search goes on right after it, so "{x{jump}}"
// becomes "{xX}".
const KeyNameCase KeyNameCases[] = {
    {"the opening dialogue reads as it always has", Language::Japanese, false, 0x10,
     u"{attack}で斬る、{jump}で跳ぶ", u"Zで斬る、Xで跳ぶ"},
    {"special and pause on the keyboard", Language::English, false, 0x10, u"{special} / {pause}", u"C / P"},
    {"arrows in Japanese", Language::Japanese, false, 0x10, u"{up}{down}{left}{right}", u"↑↓←→"},
    {"arrows in English", Language::English, false, 0x10, u"{up} {down} {left} {right}",
     u"Up Down Left Right"},
    {"the pad's cross is named like the arrows", Language::English, true, 0x10, u"{left}", u"Left"},
    {"attack rebound to 0x80", Language::English, false, 0x80, u"{attack}", u"A"},
    {"two bits bound: the first one speaks", Language::English, false, 0x80 | 0x20, u"{attack}", u"X"},
    {"a bit no key sets is passed over", Language::English, false, 0x4000 | 0x40, u"{attack}", u"C"},
    {"nothing bound, in Japanese", Language::Japanese, false, 0, u"{attack}", u"未設定"},
    {"nothing bound, in English", Language::English, false, 0, u"{attack}", u"unassigned"},
    {"pad buttons in Japanese", Language::Japanese, true, 0x10, u"{attack}{jump}{pause}",
     u"ＡボタンＢボタンStartボタン"},
    {"pad buttons in English", Language::English, true, 0x10, u"{attack}, {pause}", u"A button, Start button"},
    {"a bit the pad has no button for is named by the keyboard", Language::English, true, 0x100, u"{attack}",
     u"S"},
    {"PlayStation-style marks in English", Language::English, true, 0x10, u"{attack}, {jump}, {pause}",
     u"Cross button, Circle button, Options button", ControllerFamily::PlayStation},
    {"PlayStation-style marks in Japanese", Language::Japanese, true, 0x10, u"{attack}で斬る、{jump}で跳ぶ",
     u"×ボタンで斬る、○ボタンで跳ぶ", ControllerFamily::PlayStation},
    {"PlayStation-style: the rebound attack on the top face", Language::English, true, 0x80, u"{attack}",
     u"Triangle button", ControllerFamily::PlayStation},
    {"Nintendo-style faces are turned about", Language::English, true, 0x10, u"{attack}, {jump}, {pause}",
     u"B button, A button, Plus button", ControllerFamily::Nintendo},
    {"Nintendo-style in Japanese", Language::Japanese, true, 0x10, u"{attack}{jump}{pause}",
     u"ＢボタンＡボタンプラスボタン", ControllerFamily::Nintendo},
    {"a family without the controller in hand names keys", Language::English, false, 0x10, u"{attack}", u"Z",
     ControllerFamily::PlayStation},
    {"unknown placeholders stay as written", Language::English, false, 0x10, u"{fire} {Attack} {attack",
     u"{fire} {Attack} {attack"},
    {"a brace left open before a placeholder", Language::English, false, 0x10, u"{x{jump}}", u"{xX}"},
    // "ボ" is 0x83 0x7B and "マ" 0x83 0x7D in Shift-JIS: a '{' and a '}' in
    // the second byte, which must neither open nor close a placeholder.
    {"trail bytes '{' and '}' are no braces", Language::Japanese, false, 0x10, u"ボattack}とマ",
     u"ボattack}とマ"},
    {"trail bytes beside a real placeholder", Language::Japanese, false, 0x10, u"ボ{attack}マ", u"ボZマ"},
};

class KeyNames : public ::testing::TestWithParam<KeyNameCase> {
protected:
    void TearDown() override
    {
        ResetButtonMapping();
        SetCurrentLanguage(Language::Japanese);
    }
};

TEST_P(KeyNames, PlaceholdersBecomeTheBoundKeysName)
{
    const KeyNameCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ResetButtonMapping();
    // Only the attack entry changes. Jump, special and pause keep their default keys, which is why
    // the rows can expect X, C and P.
    ButtonMapping[LogicalButtonEntry(LogicalAttack)] = c.attackMask;
    SetCurrentLanguage(c.language);
    EXPECT_EQ(FillKeyNamesFor(Utf16ToSjis(c.text), c.controller, c.family), Utf16ToSjis(c.filled));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyNames, ::testing::ValuesIn(KeyNameCases),
                         [](const ::testing::TestParamInfo<KeyNameCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index stands in for the row's description; the trace in the test
                             // body shows that on a failure.
                             return "case" + std::to_string(info.index);
                         });

// The braces around 0x80 make the text look as if it held a placeholder, so the search does run
// and still has to leave the bytes alone.
TEST(KeyNamesBytes, ATextWithoutPlaceholdersComesBackByteForByte)
{
    // 0x80 and 0xA0 are not Shift-JIS characters: a round trip through UTF-16
    // would turn them into '?'.
    const std::string odd = std::string("{\x80}") + Utf16ToSjis(u"ボ") + "\xA0";
    EXPECT_EQ(FillKeyNamesFor(odd, false), odd);
}

TEST(KeyNamesBytes, WithoutAControllerTheKeyboardNamesAreUsed)
{
    ResetButtonMapping();
    SetCurrentLanguage(Language::English);
    // With a controller connected the next line would give a pad button's name, so the test states
    // this condition first.
    EXPECT_FALSE(ControllerConnected());
    EXPECT_EQ(FillKeyNames("{attack}"), "Z");
    // This test has no fixture to restore the language.
    SetCurrentLanguage(Language::Japanese);
}

} // namespace
