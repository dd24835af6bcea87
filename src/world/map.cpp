// The stage being played and where the view looks at it.
#include "world/map.h"

#include "platform/platform.h"

StageDef Stage;
int ScrollX = 0;
int ScrollY = 0;
int CurrentCheckpoint = 0;

int TileAt(const TileLayer& layer, int column, int row)
{
    // Layers are indexed column first, and each column's own length is checked, so an empty layer
    // yields 0.
    if (column < 0 || column >= static_cast<int>(layer.size())) return 0;
    const std::vector<int32_t>& cells = layer[static_cast<size_t>(column)];
    if (row < 0 || row >= static_cast<int>(cells.size())) return 0;
    return cells[static_cast<size_t>(row)];
}

bool InWorld(int x, int y)
{
    // The world is the scroll range plus one screen: maxScrollX 0 still allows x 0 to 639.
    return 0 <= x && x < Stage.maxScrollX + ScreenWidth && 0 <= y && y < Stage.maxScrollY + ScreenHeight;
}
