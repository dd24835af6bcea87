// Game controllers without hardware: the headless backend's virtual ones, the
// family their ids make them, the device used last, rumble and mapping files.
#include "platform/platform_fixture.h"

namespace {

// SDL's numbers for the pad buttons these tests press.
enum : unsigned { PadA = 0, PadB = 1, PadStart = 6 };

// The GUID SDL gives the headless backend's unmapped controller (bus, name
// check, vendor 0x1209, product 0x7e55): what a community file would list.
const char* const UnmappedGuid = "ff00389a09120000557e000000007600";

// Tests set the fields of config first and then restart, since the virtual controller is plugged
// in when the platform starts. The fixture's own start has none.
class VirtualController : public HeadlessPlatform {
protected:
    void Restart()
    {
        PlatformShutdown();
        ASSERT_TRUE(PlatformStart(config));
    }
    void StartWith(ControllerFamily family)
    {
        config.virtualController = family;
        Restart();
    }
    // One frame: the virtual buttons held, the events pumped, the mask read.
    int FrameWith(unsigned padButtons)
    {
        EXPECT_TRUE(SetScriptedPadButtons(padButtons));
        PumpMessages();
        return ReadButtonMask();
    }
};

TEST_F(VirtualController, EachFamilyIsKnownByItsMakersIds)
{
    EXPECT_FALSE(ControllerConnected()) << "headless plugs in nothing unasked";
    EXPECT_FALSE(SetScriptedPadButtons(1u << PadA));
    for (ControllerFamily family : {ControllerFamily::Xbox, ControllerFamily::PlayStation, ControllerFamily::Nintendo}) {
        StartWith(family);
        EXPECT_TRUE(ControllerConnected());
        EXPECT_EQ(CurrentControllerFamily(), family) << static_cast<int>(family);
    }
}

TEST_F(VirtualController, ButtonsAreReadByTheirPlaceOnEveryFamily)
{
    for (ControllerFamily family : {ControllerFamily::Xbox, ControllerFamily::Nintendo}) {
        StartWith(family);
        SCOPED_TRACE(static_cast<int>(family));
        EXPECT_EQ(FrameWith(1u << PadA), 0x10) << "the bottom face button is attack's on every pad";
        // Buttons held together are joined in one mask: B gives 0x20 and Start 0x2000, so 0x2020
        // is read.
        EXPECT_EQ(FrameWith((1u << PadB) | (1u << PadStart)), 0x20 | 0x2000);
        EXPECT_EQ(FrameWith(0), 0);
    }
}

// Only a change from up to down counts as use, on either device. Each step therefore depends on
// the mask left by the one before it, and the steps cannot be reordered.
TEST_F(VirtualController, TheDeviceUsedLastIsTheOneNamed)
{
    StartWith(ControllerFamily::PlayStation);
    EXPECT_TRUE(ControllerUsedLast()) << "a controller present at start is in hand until a key is pressed";
    SetScriptedInput(0x10, false);
    EXPECT_FALSE(ControllerUsedLast()) << "a key pressed";
    SetScriptedInput(0x10, false);
    FrameWith(0);
    EXPECT_FALSE(ControllerUsedLast()) << "a key held, and nothing on the pad";
    FrameWith(1u << PadB);
    EXPECT_TRUE(ControllerUsedLast()) << "a button pressed";
    SetScriptedInput(0x10, false);
    EXPECT_TRUE(ControllerUsedLast()) << "a key still held from before is no new press";
    // 0x10 is still held, but 0x2 is new in the mask, and one new bit is enough to hand over to
    // the keyboard.
    SetScriptedInput(0x10 | 0x2, false);
    EXPECT_FALSE(ControllerUsedLast());
}

TEST_F(VirtualController, RumblesReachTheControllerOnlyWithStrength)
{
    RumbleController(40000, 200);
    EXPECT_EQ(RumblesTaken().count, 0) << "nothing to shake";
    StartWith(ControllerFamily::Xbox);
    RumbleController(40000, 200);
    RumbleController(0, 200);
    RumbleController(1000, 0);
    RumbleController(70000, 100);
    // Of the four calls since the restart, the two with a zero in either argument are dropped. The
    // first and the last count, and the last is cut from 70000 to 65535.
    EXPECT_EQ(RumblesTaken().count, 2);
    EXPECT_EQ(RumblesTaken().lastStrength, 0xffff) << "a strength beyond the motors' is their full";
}

struct MappingLineCase {
    const char* line;
    bool mapping;
};

// Needs no running platform, as only the form of the line is judged. Leading blanks, a carriage
// return left by Windows line ends and a closing comma are accepted; the GUID must be exactly 32
// hex digits.
TEST(ControllerMappingLines, OnlyGuidNameAndNamedFieldsAreMappings)
{
    const MappingLineCase cases[] = {
        {"03000000de2800000112000001000000,Steam Controller,a:b0,b:b1,platform:Linux,", true},
        {"  03000000de2800000112000001000000,Pad,a:b0\r", true},
        {"03000000de2800000112000001000000,Pad", false},           // no fields
        {"03000000de28000001120000010000,Pad,a:b0", false},        // a GUID too short
        {"03000000de2800000112000001000zzz,Pad,a:b0", false},      // not hex
        {"03000000de2800000112000001000000,,a:b0", false},         // no name
        {"03000000de2800000112000001000000,Pad,a:b0,b1", false},   // a field without its name
        {"03000000de2800000112000001000000,Pad,a:", false},        // a field without its value
        {"nonsense", false},
    };
    for (const MappingLineCase& c : cases) EXPECT_EQ(IsControllerMappingLine(c.line), c.mapping) << c.line;
}

TEST_F(VirtualController, AMappingFileMakesAnUnknownControllerOneAndSkipsItsBadLines)
{
    config.virtualUnmappedController = true;
    Restart();
    EXPECT_FALSE(ControllerConnected()) << "SDL does not know this one";

    const std::string guid = UnmappedGuid;
    config.controllerMappings = {{"gamecontrollerdb.txt",
                                  "# a community file\n"
                                  "\n" +
                                      guid + ",Community pad,a:b1,b:b0,start:b6,platform:Linux,\n" +
                                      guid + ",Community pad,broken\n"
                                             "0300000000f000000300000000010000,Other system pad,a:b0,platform:Windows,\n"}};
    // The mappings are read during the start, so the capture has to surround the restart.
    // Comparing the whole text also proves that no other line was warned about.
    testing::internal::CaptureStderr();
    Restart();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ControllerConnected()) << "the file's line made it a controller";
    EXPECT_EQ(warnings, "Tessaroon: warning: gamecontrollerdb.txt: line 4 is not a controller mapping; skipped\n");
    EXPECT_EQ(FrameWith(1u << 1), 0x10) << "the file's own layout: its button 1 is the bottom face";

    std::vector<int> badLines;
    // Line numbers start at 1 and include the blank line, which puts the bad line at 2. The good
    // line is counted as added although this GUID already has a mapping from the file.
    EXPECT_EQ(AddControllerMappings("\nnot a line\n" + guid + ",Pad,a:b0\n", badLines), 1);
    EXPECT_EQ(badLines, std::vector<int>{2});
}

} // namespace
