// Pages that turn by themselves: how long a window of text stays up at each
// speed of the auto-advance setting.
#pragma once

#include "adventure/message_layout.h"

enum AutoAdvanceSpeed : int { AutoAdvanceOff = 0, AutoAdvanceSlow = 1, AutoAdvanceNormal = 2, AutoAdvanceFast = 3 };

// Milliseconds the window showing `lines` (the first five of them) stays up
// before it turns by itself; 0 when the speed is off. Longer text stays
// longer: the time grows with the window's bytes, so a double-byte character
// counts twice what a letter does.
int AutoAdvanceDelayMs(int speed, const MessageLines& lines);
