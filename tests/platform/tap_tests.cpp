// Keys pressed and released between two reads of the input, as a remote
// desktop or a slow frame delivers them: each counts once, for one frame.
// The events go through the window's own queue, so this needs a display.
#include "platform/platform_fixture.h"

#include "core/input.h"

#include <SDL.h>

#include <cstdlib>

namespace {

void Deliver(Uint32 type, SDL_Scancode code, Uint16 mod)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Down and up together, before the game next looks.
void Tap(SDL_Scancode code, Uint16 mod = KMOD_NONE)
{
    Deliver(SDL_KEYDOWN, code, mod);
    Deliver(SDL_KEYUP, code, mod);
    ASSERT_TRUE(PumpMessages());
}

class WindowBackendTaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        SetControlMap(DefaultControlMap());
        PlatformConfig config;
        config.backend = PlatformBackend::Window;
        ASSERT_TRUE(PlatformStart(config));
        PumpMessages();
        ReadButtonMask();
        EscapeDown();
        TakePressedKey();
    }
    void TearDown() override { PlatformShutdown(); }
};

TEST_F(WindowBackendTaps, ATapBetweenTwoReadsIsHeldForOneFrame)
{
    struct Case {
        const char* name;
        SDL_Scancode key;
        int mask;
    };
    const Case cases[] = {
        {"Z, attack", SDL_SCANCODE_Z, ButtonA},
        {"Q", SDL_SCANCODE_Q, ButtonL},
        {"the left arrow", SDL_SCANCODE_LEFT, ButtonLeft},
        {"P, pause", SDL_SCANCODE_P, Button12},
        {"Enter, pause while P is", SDL_SCANCODE_RETURN, Button12},
        {"Tab, bound to nothing", SDL_SCANCODE_TAB, 0},
    };
    for (const Case& c : cases) {
        Tap(c.key);
        ReadInput();
        EXPECT_EQ(Input.current, c.mask) << c.name;
        EXPECT_EQ(Input.held, 0) << c.name << ": newly pressed, not held";
        ReadInput();
        EXPECT_EQ(Input.current, 0) << c.name << ": counted once";
        EXPECT_EQ(TakePressedKey(), c.key) << c.name << ": seen by the rebinding too";
    }
    // Only the newest read counts a tap: two reads in a row see one press.
    Tap(SDL_SCANCODE_X);
    Tap(SDL_SCANCODE_X);
    ReadInput();
    EXPECT_EQ(GetButtonState(ButtonB, 1), ButtonPressed);
    ReadInput();
    EXPECT_EQ(GetButtonState(ButtonB, 1), ButtonUpState);
}

TEST_F(WindowBackendTaps, EscapeTappedIsSeenOnce)
{
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(ReadButtonMask(), 0) << "Escape is no button";
    EXPECT_TRUE(EscapeDown());
    EXPECT_FALSE(EscapeDown()) << "counted once";
    EXPECT_EQ(TakePressedKey(), -1) << "Escape is the window's, never bound";
}

TEST_F(WindowBackendTaps, F5AsksForAReloadOnceAndOnlyF5Does)
{
    TakeWindowNews();
    Tap(SDL_SCANCODE_F4);
    EXPECT_FALSE(TakeWindowNews().reloadAsked);
    Tap(SDL_SCANCODE_F5);
    EXPECT_TRUE(TakeWindowNews().reloadAsked);
    EXPECT_FALSE(TakeWindowNews().reloadAsked) << "taken once";
}

} // namespace
