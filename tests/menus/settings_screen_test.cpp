// The settings screen as a player uses it from the options screen: values
// change at once, a row of the controls takes the next key pressed (moving it
// from the button that had it), restore defaults, and Back keeps it all.
#include "menu_game.h"

#include "core/control_binding.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language_choice.h"
#include "core/settings_apply.h"
#include "core/settings_file.h"
#include "menus/config_screen.h"
#include "platform/platform.h"

#include <filesystem>

namespace {

constexpr int D = ButtonDown;
constexpr int U = ButtonUp;
constexpr int R = ButtonRight;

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
        Settings = PlayerSettings{};
        ApplySettings();
        MenuGame::TearDown();
    }
    void Down(int times)
    {
        for (int i = 0; i < times; ++i) Press(D);
    }
};

TEST_F(SettingsScreenTest, LevelsChangeAtOnceAndBackKeepsThem)
{
    Press(R);  // music 8 -> 9
    Down(1);
    for (int i = 0; i < 9; ++i) Press(ButtonLeft);  // effects 8 -> 0, and no lower
    EXPECT_EQ(Settings.musicLevel, 9);
    EXPECT_EQ(Settings.effectsLevel, 0);
    EXPECT_EQ(MixerEffectsVolume(), 0) << "applied at once";
    Down(8);  // Back
    Press(ButtonA);
    EXPECT_FALSE(ConfigScreen.inSettings);
    const std::string file = ReadFileBytes(SettingsFileName);
    EXPECT_NE(file.find("\"musicVolume\": 9"), std::string::npos) << file;
    EXPECT_NE(file.find("\"effectsVolume\": 0"), std::string::npos) << file;
}

TEST_F(SettingsScreenTest, AKeyTakenFromAnotherButtonLeavesItUnboundAndDefaultsComeBack)
{
    const ControlMap defaults = DefaultControlMap();
    Down(7);  // Keyboard controls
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
    Down(8);  // Controller controls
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
    const DrawnText* waiting = TextAt(waitingFrame, 360, 104);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->text, "Press a button...");
    ApplyLanguage(Language::Japanese);
}

} // namespace
