// The settings screen as a player uses it from the options screen: values
// change at once, the language switches every word and picture at once, the
// fullscreen row wins over the command line, a row of the controls takes the
// next key or button pressed (moving it from the button that had it) or gives
// up after a while, restore defaults, and Back keeps it all.
#include "menu_game.h"

#include "core/control_binding.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language.h"
#include "core/language_choice.h"
#include "core/mod_set.h"
#include "core/settings_apply.h"
#include "core/settings_file.h"
#include "menus/config_screen.h"
#include "menus/menu_text.h"
#include "platform/platform.h"
#include "support/bmp_writer.h"

#include <filesystem>

namespace {

constexpr int D = ButtonDown;
constexpr int U = ButtonUp;
constexpr int R = ButtonRight;
constexpr int L = ButtonLeft;

// Where the screen draws: the first row's label, the values, and the rows'
// pitch (the controls pages set their rows as the main page does).
constexpr int LabelX = 64, FirstRowY = 96;
constexpr int ValueX = 360, FirstControlY = 96, RowPitch = 24;

class SettingsScreenTest : public MenuGame {
protected:
    void SetUp() override
    {
        MenuGame::SetUp();
        Settings = PlayerSettings{};
        ApplySettings();
        Scene = SceneTitle;
        PlayMode = PlayConfiguration;
        ConfigScreen.row = ConfigSettingsRow;
        RunFrameWith(0);
        Press(ButtonA);
        ASSERT_TRUE(ConfigScreen.inSettings);
    }
    void TearDown() override
    {
        ApplyLanguage(Language::Japanese);
        CommandLineOverrides = RunOverrides{};
        SetScriptedPress(-1, -1);
        Settings = PlayerSettings{};
        ApplySettings();
        MenuGame::TearDown();
    }
    void Down(int times)
    {
        for (int i = 0; i < times; ++i) Press(D);
    }
    // The text drawn at (x, y) in the next frame; empty when none is.
    std::string TextDrawnAt(int x, int y)
    {
        const std::vector<DrawnText> texts = TextsOfFrame(0);
        const DrawnText* text = TextAt(texts, x, y);
        return text != nullptr ? text->text : std::string();
    }
    static Rgb PixelShown(int x, int y)
    {
        Rgb pixel{};
        int r = -1, g = -1, b = -1;
        EXPECT_TRUE(PresentedPixel(x, y, r, g, b));
        pixel.r = static_cast<uint8_t>(r), pixel.g = static_cast<uint8_t>(g), pixel.b = static_cast<uint8_t>(b);
        return pixel;
    }
};

bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(SettingsScreenTest, LevelsChangeAtOnceAndBackKeepsThem)
{
    Press(R);  // music 8 -> 9
    Down(1);
    for (int i = 0; i < 9; ++i) Press(ButtonLeft);  // effects 8 -> 0, and no lower
    EXPECT_EQ(Settings.musicLevel, 9);
    EXPECT_EQ(Settings.effectsLevel, 0);
    EXPECT_EQ(MixerEffectsVolume(), 0) << "applied at once";
    Down(13);  // Back
    Press(ButtonA);
    EXPECT_FALSE(ConfigScreen.inSettings);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find("\"musicVolume\": 9"), std::string::npos) << file;
    EXPECT_NE(file.find("\"effectsVolume\": 0"), std::string::npos) << file;
}

TEST_F(SettingsScreenTest, TheAutoAdvanceRowStepsFromOffToFastAndBackKeepsIt)
{
    Down(7);  // Story auto-advance
    EXPECT_EQ(Settings.autoAdvance, 0) << "off at first";
    const std::vector<std::string> shown = {"Off", "Slow", "Normal", "Fast", "Fast"};
    ApplyLanguage(Language::English);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(TextDrawnAt(ValueX, FirstRowY + 7 * RowPitch).find(shown[i]) != std::string::npos, true)
            << TextDrawnAt(ValueX, FirstRowY + 7 * RowPitch);
        Press(R);
    }
    EXPECT_EQ(Settings.autoAdvance, 3) << "no faster than fast";
    Press(ButtonLeft);
    Down(7);  // Back
    Press(ButtonA);
    EXPECT_NE(ReadFileBytes(SettingsFileName).find("\"autoAdvance\": 2"), std::string::npos);
}

TEST_F(SettingsScreenTest, TheRumbleRowStepsFromOffToFullAndBackKeepsIt)
{
    Down(10);  // Controller rumble
    ApplyLanguage(Language::English);
    EXPECT_EQ(TextDrawnAt(LabelX, FirstRowY + 10 * RowPitch), "Controller rumble");
    EXPECT_NE(TextDrawnAt(ValueX, FirstRowY + 10 * RowPitch).find("6"), std::string::npos) << "6 at first";
    for (int i = 0; i < 7; ++i) Press(ButtonLeft);
    EXPECT_EQ(Settings.rumbleLevel, 0);
    EXPECT_NE(TextDrawnAt(ValueX, FirstRowY + 10 * RowPitch).find("Off"), std::string::npos);
    for (int i = 0; i < 12; ++i) Press(R);
    EXPECT_EQ(Settings.rumbleLevel, 10) << "no stronger than full";
    ApplyLanguage(Language::Japanese);
    EXPECT_EQ(TextDrawnAt(LabelX, FirstRowY + 10 * RowPitch), MenuWords(u"コントローラーの振動"));
    Down(4);  // Back
    Press(ButtonA);
    EXPECT_NE(ReadFileBytes(SettingsFileName).find("\"rumble\": 10"), std::string::npos);
}

// The title demo's switch and the timer's three choices, kept on leaving.
TEST_F(SettingsScreenTest, TheTitleDemoFlipsAndTheTimerStepsFromOffToTheWholeRun)
{
    ApplyLanguage(Language::English);
    Down(8);  // Title demo
    EXPECT_EQ(TextDrawnAt(LabelX, FirstRowY + 8 * RowPitch), "Title demo");
    Press(ButtonA);
    EXPECT_FALSE(Settings.titleDemo) << "confirm flips the switch";
    Press(R);
    EXPECT_TRUE(Settings.titleDemo) << "left or right flip it too";
    Press(L);
    Down(1);  // Timer
    const std::vector<std::string> shown = {"Off", "Stage", "Whole run", "Whole run"};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NE(TextDrawnAt(ValueX, FirstRowY + 9 * RowPitch).find(shown[i]), std::string::npos)
            << TextDrawnAt(ValueX, FirstRowY + 9 * RowPitch);
        Press(R);
    }
    EXPECT_EQ(Settings.runTimer, 2) << "no further than the whole run";
    Press(L);
    Down(5);  // Back
    Press(ButtonA);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find("\"titleDemo\": false"), std::string::npos) << file;
    EXPECT_NE(file.find("\"runTimer\": 1"), std::string::npos) << file;
}

TEST_F(SettingsScreenTest, AKeyTakenFromAnotherButtonLeavesItUnboundAndDefaultsComeBack)
{
    const ControlMap defaults = DefaultControlMap();
    Down(11);  // Keyboard controls
    Press(ButtonA);
    Down(5);  // bit 0x20: jump
    Press(ButtonA);
    SetScriptedPress(defaults.keys[4], -1);  // attack's key
    RunFrameWith(0);
    // The key is still down, and now it is jump's: it must not start the row again.
    RunFrameWith(ButtonB);
    RunFrameWith(ButtonB);
    RunFrameWith(0);
    SetScriptedPress(defaults.keys[6], -1);
    RunFrameWith(0);
    SetScriptedPress(-1, -1);
    EXPECT_EQ(CurrentControlMap().keys[5], defaults.keys[4]) << "jump has attack's key";
    EXPECT_EQ(CurrentControlMap().keys[4], -1) << "attack shows it is unbound";
    ASSERT_TRUE(Settings.keys.has_value());
    EXPECT_EQ((*Settings.keys)[4], "");

    // Restore defaults: after jump come special attack, pause and then it.
    Down(3);
    Press(ButtonB);
    EXPECT_EQ(CurrentControlMap().keys, defaults.keys);
}

// The controls read as a player thinks of them: the directions up, down, left,
// right, then the four actions, and no row for a button no action uses; a row
// waiting for its key or button asks for one.
TEST_F(SettingsScreenTest, ControlsListTheDirectionsInOrderThenOnlyTheActionsInUse)
{
    ApplyLanguage(Language::English);
    Down(12);  // Controller controls
    Press(ButtonA);
    std::vector<std::string> labels;
    for (const DrawnText& text : TextsOfFrame(0)) {
        if (text.x == 64) labels.push_back(text.text);
    }
    const std::vector<std::string> expected = {"Up",           "Down",  "Left",             "Right", "Attack",
                                               "Jump",         "Special attack", "Pause", "Restore defaults", "Back"};
    EXPECT_EQ(labels, expected);

    Press(ButtonA);  // the first row takes the next button pressed
    const std::vector<DrawnText> waitingFrame = TextsOfFrame(0);
    const DrawnText* waiting = TextAt(waitingFrame, 360, FirstControlY);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->text, "Press a button...");
    ApplyLanguage(Language::Japanese);
}

TEST_F(SettingsScreenTest, TheLanguageRowSwitchesWordsAndPicturesAtOnceAndBackSavesIt)
{
    // The screen's background in English: one colour the Japanese one never shows.
    const Rgb english{200, 30, 90};
    ASSERT_TRUE(WriteBmp("graphic/en/title/settings.bmp", 640, 480, [&](int, int) { return english; }));
    ApplyLanguage(Language::Japanese);
    const std::string japaneseLabel = TextDrawnAt(LabelX, FirstRowY);
    ASSERT_FALSE(japaneseLabel.empty());
    ASSERT_FALSE(Same(PixelShown(5, 5), english));

    Down(6);  // Language
    Press(R);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Settings.language, Language::English);
    EXPECT_NE(TextDrawnAt(LabelX, FirstRowY), japaneseLabel) << "the rows speak English at once";
    EXPECT_TRUE(Same(PixelShown(5, 5), english)) << "the pictures are read again in English";

    Press(L);
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(TextDrawnAt(LabelX, FirstRowY), japaneseLabel);
    EXPECT_FALSE(Same(PixelShown(5, 5), english)) << "and back in Japanese";

    Press(R);
    Down(8);  // Back
    Press(ButtonA);
    EXPECT_FALSE(ConfigScreen.inSettings);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find("\"language\": \"en\""), std::string::npos) << file;
}

TEST_F(SettingsScreenTest, TheFullscreenRowFlipsAtOnceOverTheCommandLinesChoice)
{
    CommandLineOverrides.fullscreen = false;  // --window for this run
    ApplySettings();
    ASSERT_FALSE(CurrentDisplayChoice().fullscreen);
    Down(3);  // Fullscreen
    Press(ButtonA);
    EXPECT_TRUE(CurrentDisplayChoice().fullscreen) << "confirm flips the switch";
    EXPECT_TRUE(Settings.fullscreen);
    EXPECT_FALSE(CommandLineOverrides.fullscreen.has_value()) << "the player's choice now, not the command line's";
    Press(L);
    EXPECT_FALSE(CurrentDisplayChoice().fullscreen) << "left or right flip it too";
    Press(R);
    EXPECT_TRUE(CurrentDisplayChoice().fullscreen);
    Down(11);  // Back
    Press(ButtonA);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find("\"fullscreen\": true"), std::string::npos) << file;
}

TEST_F(SettingsScreenTest, ARowWaitingForAKeyGivesUpAfterFiveSecondsAndBindsNothing)
{
    const ControlMap defaults = DefaultControlMap();
    Down(11);  // Keyboard controls
    Press(ButtonA);
    const std::string bound = TextDrawnAt(ValueX, FirstControlY);
    ASSERT_EQ(bound, KeyName(defaults.keys[3]));  // the first row is Up
    Press(ButtonA);  // the first row waits for a key
    const int started = MillisecondTick();
    ASSERT_NE(TextDrawnAt(ValueX, FirstControlY), bound) << "the row shows that it waits";
    ASSERT_TRUE(RunUntil([&] { return MillisecondTick() - started >= 4800; }, 1000));
    EXPECT_NE(TextDrawnAt(ValueX, FirstControlY), bound) << "still waiting before five seconds";
    ASSERT_TRUE(RunUntil([&] { return TextDrawnAt(ValueX, FirstControlY) == bound; }, 100))
        << "the row never gave up";
    EXPECT_LE(MillisecondTick() - started, 5300);

    SetScriptedPress(defaults.keys[4], -1);  // too late: no row takes it
    RunFrameWith(0);
    SetScriptedPress(-1, -1);
    RunFrameWith(0);
    EXPECT_EQ(CurrentControlMap().keys, defaults.keys);
    EXPECT_FALSE(Settings.keys.has_value());
}

TEST_F(SettingsScreenTest, TheControllerPageBindsButtonsAndLeavesTheKeyboardAlone)
{
    const ControlMap defaults = DefaultControlMap();
    Down(12);  // Controller controls
    Press(ButtonA);
    Down(5);  // Up, Down, Left, Right, Attack, then Jump: bit 0x20
    Press(ButtonA);
    const int button = defaults.padButtons[5] == 9 ? 10 : 9;
    SetScriptedPress(defaults.keys[0], -1);  // a key is not a controller's button
    RunFrameWith(0);
    SetScriptedPress(-1, button);
    RunFrameWith(0);
    SetScriptedPress(-1, -1);
    for (int frame = 0; frame < 3; ++frame) RunFrameWith(0);
    EXPECT_EQ(CurrentControlMap().padButtons[5], button);
    EXPECT_EQ(CurrentControlMap().keys, defaults.keys) << "the keyboard is untouched";
    ASSERT_TRUE(Settings.padButtons.has_value());
    EXPECT_EQ((*Settings.padButtons)[5], PadButtonName(button));
    EXPECT_FALSE(Settings.keys.has_value());
    EXPECT_EQ(TextDrawnAt(ValueX, FirstControlY + 5 * RowPitch), PadButtonName(button));
}

} // namespace

namespace {

FoundMod FoundModNamed(const std::string& id, const std::string& name)
{
    return FoundMod{"/mods/" + id, ModManifest{id, name, "1.0", "", "1.0"}};
}

} // namespace

// The Mods row: its summary, each mod found on or off with left and right, one
// picked up and moved, a choice for a mod not found kept but not shown, and
// Back keeping the order and the switches; the mods playing stay until the title.
TEST_F(SettingsScreenTest, TheModsRowTurnsModsOnAndOffAndOrdersThem)
{
    Mods = ModSession{};
    Mods.found = {FoundModNamed("remix", "Stage remix"), FoundModNamed("colours", "Recolour")};
    Settings.mods = {{"remix", false}, {"gone", true}, {"colours", true}};
    Mods.playing = {"colours"};
    ApplyLanguage(Language::English);
    const int modsY = FirstRowY + 13 * RowPitch;
    EXPECT_EQ(TextDrawnAt(LabelX, modsY), "Mods");
    EXPECT_EQ(TextDrawnAt(ValueX, modsY), "1 of 2 on") << "the mod not found is not counted";
    Down(13);
    Press(ButtonA);
    std::vector<std::string> labels;
    for (const DrawnText& text : TextsOfFrame(0)) {
        if (text.x == LabelX) labels.push_back(text.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Stage remix 1.0", "Recolour 1.0", "Back",
                                                "Changes take effect back at the title"}));
    Press(R);  // remix on
    Down(1);
    Press(L);  // colours off
    Press(ButtonA);  // colours picked up
    EXPECT_EQ(TextDrawnAt(400, FirstRowY + RowPitch), "Moving");
    Press(U);  // ... above remix
    Press(ButtonA);  // and put down
    EXPECT_EQ(TextDrawnAt(LabelX, FirstRowY), "Recolour 1.0");
    EXPECT_EQ(Settings.mods, (std::vector<ModChoice>{{"colours", false}, {"gone", true}, {"remix", true}}));
    EXPECT_EQ(Mods.playing, (std::vector<std::string>{"colours"})) << "until the title";
    EXPECT_TRUE(ModChoiceChanged());
    Down(2);  // Back to the main page, its Mods row
    Press(ButtonA);
    EXPECT_EQ(TextDrawnAt(ValueX, modsY), "1 of 2 on");
    Down(1);  // Back
    Press(ButtonA);
    EXPECT_FALSE(ConfigScreen.inSettings);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find(R"("id": "colours")"), std::string::npos) << file;
    EXPECT_LT(file.find(R"("id": "colours")"), file.find(R"("id": "remix")")) << file;
    Mods = ModSession{};
}
