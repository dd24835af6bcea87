/*
 * Turns newly pressed buttons into cursor moves and confirmations for the menus.
 */
#include "menus/menu_input.h"

#include "core/input.h"

int MoveMenuCursor(int cursor, int count)
{
    if (GetButtonState(ButtonDown, 1) == ButtonPressed) cursor += 1;
    if (GetButtonState(ButtonUp, 1) == ButtonPressed) cursor -= 1;
    if (cursor >= count) cursor = 0;
    if (cursor < 0) cursor = count - 1;
    // With a count of 0, up wraps to -1; this makes it 0.
    return cursor < 0 ? 0 : cursor;
}

bool MenuConfirmPressed()
{
    return GetButtonState(LogicalAttack) == ButtonPressed || GetButtonState(LogicalJump) == ButtonPressed;
}
