// The fixed colour table that screens pick colours from by index.
#pragma once

// 0 yellow, 1 light grey, 2 white, 3 dark grey, 4 black, 5 red, 6 blue, 7 green.
// Indexes outside 0..7 give black.
unsigned ColourByIndex(int index);
