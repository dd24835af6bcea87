// The settings file's values and their checks, rebinding one key without two
// buttons on it, and the command line's overrides for one run.
#include <gtest/gtest.h>

#include "core/control_binding.h"
#include "core/settings_apply.h"
#include "core/settings_file.h"

// Every value the file holds, each range-checked on its own: a bad one warns
// and stays at its default while the others are read.
TEST(SettingsText, EveryValueIsCheckedAndKeptOnItsOwn)
{
    // Stands for no language chosen. Both "{}" and the unsupported "fr" end here, but only the
    // second gives a warning.
    const std::optional<Language> none;
    const struct {
        const char* text;
        std::optional<Language> language;
        // The "{}" row spells out the defaults: levels 8 and 8, scale 0, windowed, fitted and
        // muted in the background. If one of them changes, the rows that do not set that value
        // have to change with it.
        int music, effects, scale;
        bool fullscreen, fit, mute;
        bool warns;
    } cases[] = {
        {"{}", none, 8, 8, 0, false, true, true, false},
        {R"({"musicVolume": 0, "effectsVolume": 10, "windowScale": 3})", none, 0, 10, 3, false, true, true, false},
        {R"({"fullscreen": true, "fitFullscreen": false, "muteInBackground": false})", none, 8, 8, 0, true, false, false, false},
        {R"({"musicVolume": 11, "effectsVolume": 4})", none, 8, 4, 0, false, true, true, true},     // out of range
        {R"({"musicVolume": -1})", none, 8, 8, 0, false, true, true, true},
        {R"({"musicVolume": 5.5})", none, 8, 8, 0, false, true, true, true},                         // not whole
        {R"({"windowScale": 5, "fullscreen": "yes"})", none, 8, 8, 0, false, true, true, true},
        {R"({"effectsVolume": "8"})", none, 8, 8, 0, false, true, true, true},
        {R"({"language": "en"})", Language::English, 8, 8, 0, false, true, true, false},
        {R"({"language": "ja", "future": [1, 2]})", Language::Japanese, 8, 8, 0, false, true, true, false},
        {R"({"language": "fr", "musicVolume": 2})", none, 2, 8, 0, false, true, true, true},
        {R"({"language": 3})", none, 8, 8, 0, false, true, true, true},
        {R"(["language", "en"])", none, 8, 8, 0, false, true, true, true},                          // not an object
        {R"({"language": "en", "musicVolume": 2)", none, 8, 8, 0, false, true, true, true},        // cut short
        {"", none, 8, 8, 0, false, true, true, true},
    };
    // A bad value costs only itself: music 11 with effects 4 gives 8 and 4 and a warning. Text
    // that is not a complete object costs everything, so the row cut short loses even its valid
    // "en". An unknown key such as "future" is passed over without a warning.
    for (const auto& c : cases) {
        // New strings for each row, so a warning can come only from that row's text.
        std::string warning, kept;
        const PlayerSettings s = ParseSettingsText(c.text, warning, kept);
        EXPECT_EQ(s.language, c.language) << c.text;
        EXPECT_EQ(s.musicLevel, c.music) << c.text;
        EXPECT_EQ(s.effectsLevel, c.effects) << c.text;
        EXPECT_EQ(s.windowScale, c.scale) << c.text;
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.text;
        EXPECT_EQ(s.fitFullscreen, c.fit) << c.text;
        EXPECT_EQ(s.muteUnfocused, c.mute) << c.text;
        EXPECT_EQ(!warning.empty(), c.warns) << c.text << ": " << warning;
    }
}

// Story pages turning by themselves (off unless the file says a speed, 0 to
// 3) and the controller's rumble (6 of 10 unless the file says another, 0
// off): a level out of range or of another kind is the default, and a level
// written is read back.
TEST(SettingsText, AutoAdvanceAndRumbleAreLevelsInTheirRangesAndRoundTrip)
{
    const struct {
        const char* text;
        // A pointer to the member under test, so that one table serves two settings. The loop
        // reads it through s.*c.level.
        int PlayerSettings::*level;
        int value;
        bool warns;
    } cases[] = {
        {"{}", &PlayerSettings::autoAdvance, 0, false},
        {R"({"autoAdvance": 3})", &PlayerSettings::autoAdvance, 3, false},
        {R"({"autoAdvance": 1})", &PlayerSettings::autoAdvance, 1, false},
        {R"({"autoAdvance": 4})", &PlayerSettings::autoAdvance, 0, true},
        {R"({"autoAdvance": -1})", &PlayerSettings::autoAdvance, 0, true},
        {R"({"autoAdvance": "fast"})", &PlayerSettings::autoAdvance, 0, true},
        {"{}", &PlayerSettings::rumbleLevel, 6, false},
        {R"({"rumble": 0})", &PlayerSettings::rumbleLevel, 0, false},
        {R"({"rumble": 10})", &PlayerSettings::rumbleLevel, 10, false},
        {R"({"rumble": 11})", &PlayerSettings::rumbleLevel, 6, true},
        {R"({"rumble": true})", &PlayerSettings::rumbleLevel, 6, true},
    };
    for (const auto& c : cases) {
        std::string warning, kept;
        const PlayerSettings s = ParseSettingsText(c.text, warning, kept);
        EXPECT_EQ(s.*c.level, c.value) << c.text;
        EXPECT_EQ(!warning.empty(), c.warns) << c.text << ": " << warning;
    }
    PlayerSettings settings;
    // Both values differ from the defaults of 0 and 6, so a key lost in writing or reading would
    // show.
    settings.autoAdvance = 2;
    settings.rumbleLevel = 3;
    std::string warning, kept;
    const PlayerSettings read = ParseSettingsText(FormatSettingsText(settings, "{}"), warning, kept);
    EXPECT_EQ(read.autoAdvance, 2);
    EXPECT_EQ(read.rumbleLevel, 3);
}

// The title's demo is on and the run timer off unless the file says otherwise.
TEST(SettingsText, TitleDemoAndRunTimerAreCheckedAndRoundTrip)
{
    const struct {
        const char* text;
        bool demo;
        int timer;
        bool warns;
    } cases[] = {
        {"{}", true, 0, false},
        {R"({"titleDemo": false, "runTimer": 2})", false, 2, false},
        {R"({"runTimer": 1})", true, 1, false},
        {R"({"runTimer": 3})", true, 0, true},
        {R"({"runTimer": "stage"})", true, 0, true},
        {R"({"titleDemo": 0, "runTimer": 1})", true, 1, true},
    };
    // The types are strict: 0 does not count as false, so the last row keeps the demo on and
    // warns, while its timer value of 1 is still taken.
    for (const auto& c : cases) {
        std::string warning, kept;
        const PlayerSettings s = ParseSettingsText(c.text, warning, kept);
        EXPECT_EQ(s.titleDemo, c.demo) << c.text;
        EXPECT_EQ(s.runTimer, c.timer) << c.text;
        EXPECT_EQ(!warning.empty(), c.warns) << c.text << ": " << warning;
    }
    PlayerSettings settings;
    // Again the opposite of the defaults, so that values falling back to them cannot pass for a
    // round trip.
    settings.titleDemo = false;
    settings.runTimer = 2;
    std::string warning, kept;
    const PlayerSettings read = ParseSettingsText(FormatSettingsText(settings, "{}"), warning, kept);
    EXPECT_FALSE(read.titleDemo);
    EXPECT_EQ(read.runTimer, 2);
}

TEST(SettingsText, ControlsRoundTripByName)
{
    PlayerSettings settings;
    // Slots after the fifth are filled with empty strings. Once the array is present an empty name
    // means no key for that slot, whereas an absent array means that the default controls apply.
    settings.keys = std::array<std::string, ControlSlotCount>{"Down", "", "", "", "Z"};
    settings.musicLevel = 3;
    std::string warning, kept = "{}";
    const PlayerSettings back = ParseSettingsText(FormatSettingsText(settings, kept), warning, kept);
    EXPECT_TRUE(warning.empty()) << warning;
    // Ends the test here if the names were lost, since the lines below look inside the optional.
    ASSERT_TRUE(back.keys.has_value());
    EXPECT_EQ((*back.keys)[0], "Down");
    EXPECT_EQ((*back.keys)[4], "Z");
    EXPECT_EQ((*back.keys)[5], "") << "left out: no key";
    EXPECT_FALSE(back.padButtons.has_value()) << "never chosen: the defaults";
    EXPECT_EQ(back.musicLevel, 3);

    // A bad entry leaves the whole group unset, so a file cannot bring in half a set of controls.
    for (const char* bad : {R"({"keyboard": {"jump": "X"}})", R"({"keyboard": ["Z"]})", R"({"controller": {"A": 1}})"}) {
        const PlayerSettings s = ParseSettingsText(bad, warning, kept);
        EXPECT_FALSE(s.keys.has_value() || s.padButtons.has_value()) << bad;
        EXPECT_FALSE(warning.empty()) << bad;
    }
}

TEST(ControlBinding, AKeyMovesToItsNewButtonAndTheOldOneShowsUnbound)
{
    ControlCodes codes{};
    // Slot i holds 100 + i, so every code tells its owner: 104 belongs to slot 4 and 105 to slot
    // 5, while 999 is free.
    for (int i = 0; i < ControlBitCount; ++i) codes[static_cast<size_t>(i)] = 100 + i;
    const struct {
        const char* name;
        // The slot expected to lose its code, as BindControl returns it, or -1 if none does.
        // Giving slot 5 the code 104 returns 4 and leaves slot 4 at -1. A slot given its own code
        // again must not count as the loser, or it would end up unbound.
        int slot, code, lost;
        int slotAfter, lostAfter;
    } cases[] = {
        {"a free key: nobody loses it", 5, 999, -1, 999, -1},
        {"jump takes attack's key: attack has none", 5, 104, 4, 104, -1},
        {"its own key again: nothing moves", 5, 105, -1, 105, -1},
        {"no key: the slot is cleared", 5, -1, -1, -1, -1},
        {"a slot out of range changes nothing", 20, 104, -1, -1, -1},
    };
    for (const auto& c : cases) {
        // Each case starts from the untouched codes, so the order of the rows does not matter.
        ControlCodes trial = codes;
        EXPECT_EQ(BindControl(trial, c.slot, c.code), c.lost) << c.name;
        // An out-of-range slot cannot be used as an index, so that case compares the whole array
        // instead.
        if (c.slot < ControlBitCount) {
            EXPECT_EQ(trial[static_cast<size_t>(c.slot)], c.slotAfter) << c.name;
        } else {
            EXPECT_EQ(trial, codes) << c.name;
        }
        if (c.lost >= 0) {
            EXPECT_EQ(trial[static_cast<size_t>(c.lost)], c.lostAfter) << c.name;
        }
    }
}

TEST(ControlBinding, SettingsNamesBecomeTheMapAndDefaultsStayWhereNothingIsSaid)
{
    PlayerSettings settings;
    std::string unknown;
    const ControlMap defaults = DefaultControlMap();
    EXPECT_EQ(ControlMapFromSettings(settings, unknown).keys, defaults.keys);
    EXPECT_TRUE(unknown.empty());

    std::array<std::string, ControlSlotCount> keys = KeyNamesOf(defaults.keys);
    // Slot 4 takes the default key of slot 5, and slot 5 then gets a name that matches no key.
    // Slot 5 has to end at -1: going back to its default would put one key on two buttons.
    keys[4] = KeyName(defaults.keys[5]);   // attack's key on jump's...
    keys[5] = "No Such Key";
    settings.keys = keys;
    const ControlMap map = ControlMapFromSettings(settings, unknown);
    EXPECT_EQ(map.keys[4], defaults.keys[5]);
    EXPECT_EQ(map.keys[5], -1);
    EXPECT_EQ(unknown, "No Such Key");
    // Only the keyboard was chosen, so the controller keeps its defaults. The two groups are
    // decided separately.
    EXPECT_EQ(map.padButtons, defaults.padButtons);
}

TEST(SettingsApply, TheCommandLineWinsForOneRun)
{
    PlayerSettings settings;
    // These three values all differ from the defaults, so the first checks show that they come
    // from the settings when nothing is overridden.
    settings.windowScale = 3;
    settings.fullscreen = true;
    settings.fitFullscreen = false;
    DisplayChoice shown = DisplayFromSettings(settings, RunOverrides{});
    EXPECT_EQ(shown.windowScale, 3);
    EXPECT_TRUE(shown.fullscreen);
    EXPECT_FALSE(shown.fitFullscreen);
    // The override's scale of 2 replaces the saved 3, and the result is windowed although the
    // settings still ask for fullscreen.
    shown = DisplayFromSettings(settings, RunOverrides{false, 2, true});
    EXPECT_EQ(shown.windowScale, 2);
    EXPECT_FALSE(shown.fullscreen);
}

// The mods' order and on/off round-trip; a list that is not one warns and
// leaves the mods as they were (none).
TEST(SettingsText, ModsRoundTripInTheirOrder)
{
    std::string warning, kept;
    PlayerSettings settings;
    // The comparison below depends on order as well as content. One mod is off and one name is not
    // ASCII, so both have to survive the text form.
    settings.mods = {{"remix", true}, {"colours", false}, {"日本語", true}};
    const PlayerSettings read = ParseSettingsText(FormatSettingsText(settings, "{}"), warning, kept);
    EXPECT_EQ(read.mods, settings.mods);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(ParseSettingsText(R"({"mods": [{"id": "a"}]})", warning, kept).mods, (std::vector<ModChoice>{{"a", false}}))
        << "off unless said";
    // One bad entry discards the whole list, and the warning has to name the key. A missing
    // "enabled" is accepted as off, but one of the wrong type is an error.
    for (const char* bad : {R"({"mods": {"id": "a"}})", R"({"mods": [{"id": 1}]})", R"({"mods": ["a"]})",
                            R"({"mods": [{"id": "a", "enabled": "yes"}]})"}) {
        EXPECT_TRUE(ParseSettingsText(bad, warning, kept).mods.empty()) << bad;
        EXPECT_NE(warning.find("\"mods\""), std::string::npos) << bad;
    }
    EXPECT_EQ(FormatSettingsText(PlayerSettings{}, "{}").find("mods"), std::string::npos) << "no mods: no key";
}
