// Drawing the background and the tile layers. Only the tiles the view can
// show are visited: one column and row more than the screen holds, except
// when the view rests against the stage's far edge.
#include "world/map.h"

#include "platform/platform.h"

void DrawBackground()
{
    const int x = static_cast<int>(ScrollX * Stage.parallaxX);
    const int y = static_cast<int>(ScrollY * Stage.parallaxY);
    DrawPicture(-x, -y, Stage.backgroundHandle, true);
}

namespace {

const TileLayer& LayerOf(int which)
{
    switch (which) {
    case LayerBack: return Stage.backLayer;
    case LayerFront: return Stage.frontLayer;
    default: return Stage.mainLayer;
    }
}

int MapChip(int tile)
{
    if (tile < 0 || tile >= static_cast<int>(Stage.mapChipHandles.size())) return -1;
    return Stage.mapChipHandles[static_cast<size_t>(tile)];
}

} // namespace

void DrawLayer(int which)
{
    const TileLayer& layer = LayerOf(which);
    const int columns = ScrollX == Stage.maxScrollX ? ScreenWidth / TileSize : ScreenWidth / TileSize + 1;
    const int rows = ScrollY == Stage.maxScrollY ? ScreenHeight / TileSize : ScreenHeight / TileSize + 1;
    const int firstColumn = ScrollX / TileSize;
    const int firstRow = ScrollY / TileSize;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int tile = TileAt(layer, firstColumn + i, firstRow + j);
            DrawPicture(i * TileSize - ScrollX % TileSize, j * TileSize - ScrollY % TileSize, MapChip(tile), true);
        }
    }
}
