// The control map, the names of keys and pad buttons, and presses taken for
// rebinding.
#include "platform/platform_fixture.h"

#include <set>

namespace {

// SDL's numbers for the keys and pad buttons these tests name.
enum : int {
    // These are SDL scancodes, which number the places of keys on the keyboard rather than the
    // characters they type.
    KeyA = 4, KeyC = 6, KeyD = 7, KeyP = 19, KeyQ = 20, KeyS = 22, KeyW = 26, KeyX = 27, KeyZ = 29,
    KeyReturn = 40, KeySpace = 44, KeyRight = 79, KeyLeft = 80, KeyDown = 81, KeyUp = 82,
    KeyLastCode = 511,
};
enum : int {
    PadA = 0, PadB = 1, PadX = 2, PadY = 3, PadBack = 4, PadStart = 6, PadLB = 9, PadRB = 10,
    PadUp = 11, PadDown = 12, PadLeft = 13, PadRight = 14, PadLastButton = 20,
};

class ControlMapTest : public HeadlessPlatform {
protected:
    // Puts the defaults back before the platform is torn down, so that a map set by one test
    // cannot reach the next, even when the test stops early.
    void TearDown() override
    {
        SetControlMap(DefaultControlMap());
        HeadlessPlatform::TearDown();
    }
};

TEST_F(ControlMapTest, DefaultsAreTheGamesOwnKeysAndPadButtons)
{
    const ControlMap map = DefaultControlMap();
    // The position in both arrays is the bit in the button mask: entry 4 is 0x10 and entry 12 is
    // 0x1000. Reordering entries would change what each key does. An entry of -1 means that
    // nothing is bound to that bit.
    const std::array<int, ControlBitCount> keys = {KeyDown, KeyLeft, KeyRight, KeyUp, KeyZ, KeyX, KeyC,
                                                   KeyA,    KeyS,    KeyD,     KeyQ,  KeyW, KeySpace, KeyP};
    const std::array<int, ControlBitCount> pad = {PadDown, PadLeft, PadRight, PadUp, PadA,    PadB,    PadX,
                                                  PadY,    -1,      -1,       PadLB, PadRB, PadBack, PadStart};
    EXPECT_EQ(map.keys, keys);
    EXPECT_EQ(map.padButtons, pad);
    EXPECT_EQ(CurrentControlMap().keys, keys) << "the game starts on the defaults";
    EXPECT_EQ(KeyboardKeyLabel(0x10), "Z");
    EXPECT_EQ(KeyboardKeyLabel(0x1000), "Space");
    EXPECT_EQ(ControllerButtonLabel(0x2000), "Start");
    EXPECT_EQ(ControllerButtonLabel(0x100), "") << "the usual pad has nothing for 0x100";
    EXPECT_EQ(KeyboardKeyLabel(0x30), "") << "two bits are not one key";
    // 0x4000 is bit 14, one past the last of the fourteen entries above.
    EXPECT_EQ(KeyboardKeyLabel(0x4000), "");
}

TEST_F(ControlMapTest, TheLabelsFollowTheMapSet)
{
    ControlMap map = DefaultControlMap();
    map.keys[4] = KeyReturn;        // attack
    map.keys[5] = -1;               // jump on no key
    map.padButtons[4] = PadY;
    map.padButtons[8] = PadRB;      // 0x100 gets a button of its own
    SetControlMap(map);
    EXPECT_EQ(CurrentControlMap().keys, map.keys);
    EXPECT_EQ(KeyboardKeyLabel(0x10), "Return");
    EXPECT_EQ(KeyboardKeyLabel(0x20), "");
    EXPECT_EQ(ControllerButtonLabel(0x10), "Y");
    EXPECT_EQ(ControllerButtonLabel(0x100), "RB");
    // Entry 11 still holds RB from the defaults while entry 8 was given it as well, and neither
    // binding pushes the other out.
    EXPECT_EQ(ControllerButtonLabel(0x800), "RB") << "one button may set two bits";
    SetControlMap(DefaultControlMap());
    EXPECT_EQ(KeyboardKeyLabel(0x10), "Z");
}

TEST_F(ControlMapTest, EveryNamedKeyAndPadButtonComesBackFromItsName)
{
    int named = 0;
    std::set<std::string> names;
    for (int key = 0; key <= KeyLastCode; ++key) {
        const std::string name = KeyName(key);
        // Codes without a name are allowed and skipped, which is why the count is checked
        // afterwards: otherwise the loop could pass with no names at all.
        if (name.empty()) continue;
        ++named;
        // Two keys sharing a name could not both be found again from it.
        EXPECT_TRUE(names.insert(name).second) << "two keys called " << name;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_GT(named, 100);
    for (int button = 0; button <= PadLastButton; ++button) {
        const std::string name = PadButtonName(button);
        // Unlike keys, pad buttons may have no gaps: every number from 0 to 20 needs a name.
        ASSERT_FALSE(name.empty()) << button;
        EXPECT_EQ(PadButtonFromName(name), button) << name;
    }
}

TEST_F(ControlMapTest, NamesAreMatchedWithoutCaseAndUnknownOnesGiveMinusOne)
{
    EXPECT_EQ(KeyFromName("space"), KeySpace);
    EXPECT_EQ(KeyFromName("RETURN"), KeyReturn);
    EXPECT_EQ(PadButtonFromName("lb"), PadLB);
    EXPECT_EQ(PadButtonFromName("start"), PadStart);
    // The empty text must not find one of the unnamed keys. "Z9" and " Z" show that the whole name
    // has to match, with no trimming and no match on its beginning alone.
    for (const char* unknown : {"", "No Such Key", "Z9", " Z"}) {
        EXPECT_EQ(KeyFromName(unknown), -1) << '"' << unknown << '"';
        EXPECT_EQ(PadButtonFromName(unknown), -1) << '"' << unknown << '"';
    }
    // Key code 0 has no name, whereas pad button 0 is a real button and so is missing from the
    // next list.
    for (int outside : {-1, 0, KeyLastCode + 1}) EXPECT_EQ(KeyName(outside), "") << outside;
    for (int outside : {-1, PadLastButton + 1}) EXPECT_EQ(PadButtonName(outside), "") << outside;
}

TEST_F(ControlMapTest, APressIsTakenOnce)
{
    EXPECT_EQ(TakePressedKey(), -1);
    EXPECT_EQ(TakePressedPadButton(), -1);
    // The key and the pad button wait separately: taking the key, even twice, leaves the pad
    // button to be taken.
    SetScriptedPress(KeyQ, PadB);
    EXPECT_EQ(TakePressedKey(), KeyQ);
    EXPECT_EQ(TakePressedKey(), -1);
    EXPECT_EQ(TakePressedPadButton(), PadB);
    EXPECT_EQ(TakePressedPadButton(), -1);
}

} // namespace
