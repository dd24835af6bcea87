// The per-frame button masks, the logical button mapping and the one button query.
#pragma once

// Physical bits of the combined button mask.
enum ButtonBit : int {
    ButtonDown = 0x1,
    ButtonLeft = 0x2,
    ButtonRight = 0x4,
    ButtonUp = 0x8,
    ButtonA = 0x10,
    ButtonB = 0x20,
    ButtonC = 0x40,
    ButtonX = 0x80,
    ButtonY = 0x100,
    ButtonZ = 0x200,
    ButtonL = 0x400,
    ButtonR = 0x800,
    Button11 = 0x1000,
    Button12 = 0x2000,
};

// Logical buttons use the same values as the physical button bits.
enum LogicalButton : int {
    LogicalAttack = 0x10,
    LogicalJump = 0x20,
    LogicalSpecial = 0x40,
    LogicalPause = 0x2000,
};
constexpr int LogicalButtonCount = 10;

// Results of GetButtonState.
enum ButtonStateId : int { ButtonUpState = 0, ButtonPressed = 1, ButtonHeld = 2, ButtonUnassigned = 3 };

struct InputMasks {
    int current = 0;   // read this frame
    int previous = 0;  // read in the previous frame
    int held = 0;      // current AND previous
};
extern InputMasks Input;

// For each logical button (0x10, 0x20, ... 0x2000 in order), the physical mask
// that triggers it; 0 leaves it unassigned.
extern int ButtonMapping[LogicalButtonCount];

// Entry 0..9 of a logical code, or -1 when the code is not one of the ten.
int LogicalButtonEntry(int code);
// Identity mapping: every logical button on its own physical bit.
void ResetButtonMapping();

// Once per frame, from the frame loop: takes the platform's mask.
void ReadInput();
// Feeds one frame's mask directly (tests, replays).
void FeedInput(int mask);

// 0 up, 1 newly pressed, 2 held, 3 unassigned. Without rawFlag, a logical code
// is replaced by its mapped mask; anything else is a physical mask.
int GetButtonState(int code, int rawFlag = 0);

// value 0: returns the mapped mask of a logical code. Otherwise stores value as
// its mapping and returns it. A code that is not logical is returned unchanged.
int ButtonMappingAccess(int code, int value);

// Saves current and held into SystemValues 0 and 1 and clears them, so every
// later query this frame sees no button.
void StashInput();
