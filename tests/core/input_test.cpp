/*
 * Feeds button masks frame by frame and checks the state GetButtonState derives from them. Each
 * FeedInput makes the last frame's mask the held one, so two calls are enough to tell a new press
 * from a held button. Input and ButtonMapping are globals shared by the tests, which therefore
 * reset them before feeding anything.
 */
#include "core/clock.h"
#include "core/input.h"

#include <gtest/gtest.h>

namespace {

struct InputCase {
    const char* what;
    int previousFrame;   // mask fed one frame earlier
    int thisFrame;       // mask fed this frame
    int mapEntry;        // entry to remap, -1 none
    int mapTo;
    int code;
    int raw;
    int expected;
};

class InputRules : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputRules, GetButtonStateFollowsTheHeldAndPressedRules)
{
    const InputCase& c = GetParam();
    ResetButtonMapping();
    Input = InputMasks{};
    // The reset comes first, so a row changes at most one entry. Entry 0 belongs to code 0x10,
    // entry 1 to 0x20 and entry 2 to 0x40.
    if (c.mapEntry >= 0) ButtonMapping[c.mapEntry] = c.mapTo;
    FeedInput(c.previousFrame);
    FeedInput(c.thisFrame);
    EXPECT_EQ(GetButtonState(c.code, c.raw), c.expected) << c.what;
}

// With entry 0 set to 0x80, code 0x10 follows bit 0x80 and no longer bit 0x10. With entry 0 set to
// 0 it is unassigned, unless the raw flag skips the mapping. For code 0xC, bit 0x4 down in both
// frames outweighs the new 0x8, so the answer is held.
INSTANTIATE_TEST_SUITE_P(
    Table, InputRules,
    ::testing::Values(
        InputCase{"first frame down is newly pressed", 0, 0x10, -1, 0, 0x10, 0, ButtonPressed},
        InputCase{"down in two frames is held", 0x10, 0x10, -1, 0, 0x10, 0, ButtonHeld},
        InputCase{"released is up", 0x10, 0, -1, 0, 0x10, 0, ButtonUpState},
        InputCase{"held since before the scene cannot confirm", 0x20, 0x20, -1, 0, 0x20, 0, ButtonHeld},
        InputCase{"unassigned logical button", 0, 0x10, 0, 0, 0x10, 0, ButtonUnassigned},
        InputCase{"raw flag ignores the mapping", 0, 0x10, 0, 0, 0x10, 1, ButtonPressed},
        InputCase{"remapped attack fires on its new bit", 0, 0x80, 0, 0x80, 0x10, 0, ButtonPressed},
        InputCase{"remapped attack ignores its old bit", 0, 0x10, 0, 0x80, 0x10, 0, ButtonUpState},
        InputCase{"two logical buttons on one bit fire together (jump)", 0, 0x10, 1, 0x10, 0x20, 0, ButtonPressed},
        InputCase{"0x2C is physical: right", 0, 0x4, -1, 0, 0x2C, 0, ButtonPressed},
        InputCase{"0x2C is physical: jump bit", 0, 0x20, -1, 0, 0x2C, 0, ButtonPressed},
        InputCase{"0x2C is physical: attack bit is not in it", 0, 0x10, -1, 0, 0x2C, 0, ButtonUpState},
        InputCase{"one held bit wins over a newly pressed one", 0x4, 0x4 | 0x8, -1, 0, 0xC, 0, ButtonHeld},
        InputCase{"direction bits are never mapped", 0, 0x1, 0, 0x1, 0x1, 0, ButtonPressed},
        InputCase{"zero mask is unassigned", 0, 0xFF, -1, 0, 0, 1, ButtonUnassigned}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return "case" + std::to_string(info.index); });

TEST(Input, StashInputHidesEveryButtonForTheRestOfTheFrame)
{
    ResetButtonMapping();
    Input = InputMasks{};
    FeedInput(0x10);
    FeedInput(0x30);
    StashInput();
    EXPECT_EQ(SystemValues[SysStashedCurrent], 0x30);
    EXPECT_EQ(SystemValues[SysStashedHeld], 0x10);
    EXPECT_EQ(GetButtonState(0x10), ButtonUpState);
    EXPECT_EQ(GetButtonState(0x20), ButtonUpState);
    // A missing assignment is still reported after the stash; it is not hidden as a button that is
    // up.
    ButtonMapping[2] = 0;
    EXPECT_EQ(GetButtonState(0x40), ButtonUnassigned);
    // The next frame's held mask still knows what was down.
    FeedInput(0x30);
    // Bit 0x20 first went down in the stashed frame, so here it counts as held and cannot fire
    // late as a new press.
    EXPECT_EQ(GetButtonState(0x20), ButtonHeld);
}

TEST(Input, MappingAccessGetsSetsAndPassesOtherCodesThrough)
{
    ResetButtonMapping();
    // A second argument of 0 only reads, so this call cannot unassign a button.
    EXPECT_EQ(ButtonMappingAccess(0x40, 0), 0x40);
    EXPECT_EQ(ButtonMappingAccess(0x40, 0x200), 0x200);
    EXPECT_EQ(ButtonMappingAccess(0x40, 0), 0x200);
    EXPECT_EQ(ButtonMapping[2], 0x200);
    // Codes that are not a single mapped button come back unchanged, and the new value is ignored.
    EXPECT_EQ(ButtonMappingAccess(0x3, 0x80), 0x3);
    EXPECT_EQ(ButtonMappingAccess(0x4000, 0), 0x4000);
    ResetButtonMapping();
}

} // namespace
