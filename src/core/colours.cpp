/*
 * Picks one of eight fixed red, green, blue triples, checking the index before the table is read.
 */
#include "core/colours.h"

#include "platform/platform.h"

unsigned ColourByIndex(int index)
{
    static const int table[8][3] = {
        {255, 255, 0}, {200, 200, 200}, {255, 255, 255}, {100, 100, 100},
        {0, 0, 0},     {255, 0, 0},     {0, 0, 255},     {0, 255, 0},
    };
    if (index < 0 || index > 7) return MakeColour(0, 0, 0);
    return MakeColour(table[index][0], table[index][1], table[index][2]);
}
