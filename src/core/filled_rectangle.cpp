/*
 * Two triangles meeting on the diagonal from top right to bottom left make up the rectangle.
 */
#include "core/filled_rectangle.h"

#include "platform/platform.h"

void FillRectangle(int x, int y, int width, int height, unsigned colour)
{
    DrawFilledTriangle(x, y, x + width, y, x, y + height, colour);
    DrawFilledTriangle(x + width, y, x + width, y + height, x, y + height, colour);
}
