/*
 * Turns one raw button mask per frame into up, pressed or held answers. FeedInput stores the mask
 * and derives the held bits; GetButtonState then tests those, sending logical codes through
 * ButtonMapping first.
 */
#include "core/input.h"

#include "core/clock.h"
#include "platform/platform.h"

InputMasks Input;
int ButtonMapping[LogicalButtonCount] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};

int LogicalButtonEntry(int code)
{
    for (int entry = 0; entry < LogicalButtonCount; ++entry) {
        // Code 0x40 is 0x10 << 2, so entry 2; combined masks such as 0x30 match nothing.
        if (code == (0x10 << entry)) return entry;
    }
    return -1;
}

void ResetButtonMapping()
{
    for (int entry = 0; entry < LogicalButtonCount; ++entry) ButtonMapping[entry] = 0x10 << entry;
}

void FeedInput(int mask)
{
    Input.current = mask;
    // Needs the old previous: 0x10 followed by 0x30 gives held 0x10, leaving 0x20 newly pressed.
    Input.held = Input.current & Input.previous;
    Input.previous = Input.current;
}

void ReadInput() { FeedInput(ReadButtonMask()); }

int GetButtonState(int code, int rawFlag)
{
    int mask = code;
    if (rawFlag == 0) {
        const int entry = LogicalButtonEntry(code);
        if (entry >= 0) mask = ButtonMapping[entry];
    }
    if (mask == 0) return ButtonUnassigned;
    // Held bits are also in current, so this test comes first.
    if ((mask & Input.held) != 0) return ButtonHeld;
    if ((mask & Input.current) != 0) return ButtonPressed;
    return ButtonUpState;
}

int ButtonMappingAccess(int code, int value)
{
    const int entry = LogicalButtonEntry(code);
    if (entry < 0) return code;
    if (value == 0) return ButtonMapping[entry];
    ButtonMapping[entry] = value;
    return value;
}

void StashInput()
{
    SystemValues[SysStashedCurrent] = Input.current;
    SystemValues[SysStashedHeld] = Input.held;
    // previous stays, so a button kept down reads as held next frame, not pressed again.
    Input.current = 0;
    Input.held = 0;
}
