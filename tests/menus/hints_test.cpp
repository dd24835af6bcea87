// The hints name what the player holds: the keys after a key, the controller's
// buttons (as its family prints them) after a button, and the controller's at
// start when one is plugged in.
#include "core/input.h"
#include "core/language.h"
#include "menus/hints.h"
#include "menus/menu_text.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned PadB = 1;

class HintsFollowTheDevice : public ::testing::Test {
protected:
    void Start(ControllerFamily family)
    {
        PlatformShutdown();
        PlatformConfig config;
        config.backend = PlatformBackend::Headless;
        config.virtualController = family;
        ASSERT_TRUE(PlatformStart(config));
        ResetButtonMapping();
    }
    void TearDown() override
    {
        PlatformShutdown();
        SetCurrentLanguage(Language::Japanese);
    }
    static void PressPad(unsigned button)
    {
        SetScriptedPadButtons(1u << button);
        PumpMessages();
        SetScriptedPadButtons(0);
        PumpMessages();
    }
};

TEST_F(HintsFollowTheDevice, KeysAfterAKeyButtonsAfterAButton)
{
    Start(ControllerFamily::PlayStation);
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(HintText(Hint::Title), "Up/Down: choose   Cross button: select") << "the controller in hand at start";
    EXPECT_EQ(HintText(Hint::Pause), "Up/Down: choose   Cross button: confirm   Options button: resume");
    SetScriptedInput(ButtonDown, false);
    EXPECT_EQ(HintText(Hint::Title), "Up/Down: choose   Z: select") << "a key pressed";
    PressPad(PadB);
    EXPECT_EQ(HintText(Hint::Title), "Up/Down: choose   Cross button: select") << "a button pressed";
    SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(HintText(Hint::Ending), MenuWords(u"×ボタンを押してください"));
}

TEST_F(HintsFollowTheDevice, EachFamilyNamesItsOwnFaces)
{
    const struct {
        ControllerFamily family;
        const char* english;
    } cases[] = {
        {ControllerFamily::Xbox, "Press A button"},
        {ControllerFamily::PlayStation, "Press Cross button"},
        {ControllerFamily::Nintendo, "Press B button"},
    };
    SetCurrentLanguage(Language::English);
    for (const auto& c : cases) {
        Start(c.family);
        EXPECT_EQ(HintText(Hint::Ending), c.english);
    }
    PlatformShutdown();
    EXPECT_EQ(HintText(Hint::Ending), "Press Z") << "no controller: the keyboard";
}

// The title centres its hint under the menu, near the right edge: a long
// controller name pushes it left instead of off the screen.
TEST_F(HintsFollowTheDevice, ALongHintStaysOnTheScreen)
{
    Start(ControllerFamily::PlayStation);
    SetCurrentLanguage(Language::English);
    std::vector<DrawnText> drawn;
    MenuTextLog = &drawn;
    DrawHint(Hint::Title, 496, 362);
    DrawHint(Hint::Title, 20, 362);
    MenuTextLog = nullptr;
    ASSERT_EQ(drawn.size(), 2u);
    const int width = TextWidth(drawn[0].text);
    EXPECT_LE(drawn[0].x + width, ScreenWidth);
    EXPECT_GT(drawn[0].x + width, ScreenWidth - 16) << "as near its place as the screen lets it";
    EXPECT_GE(drawn[1].x, 0);
}

} // namespace
