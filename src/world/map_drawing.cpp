// Drawing the background and the tile layers. Only the tiles the view can
// show are drawn: one column and row more than the screen holds, except when
// the view rests against the stage's far edge. The platform takes a layer in
// blocks of 8 x 8 tiles, which it keeps made while the view moves over them.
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

constexpr int BlockTiles = 8;

int MapChip(int tile)
{
    if (tile < 0 || tile >= static_cast<int>(Stage.mapChipHandles.size())) return -1;
    return Stage.mapChipHandles[static_cast<size_t>(tile)];
}

// Whole blocks below zero too, so a block always starts at a multiple of 8.
int BlockOf(int tile)
{
    return tile >= 0 ? tile / BlockTiles : -((BlockTiles - 1 - tile) / BlockTiles);
}

// The block's tiles, kept between frames so drawing allocates nothing.
PictureBlock Block;

void DrawBlock(const TileLayer& layer, int which, int blockX, int blockY, int firstColumn, int firstRow,
               int endColumn, int endRow)
{
    Block.grid = which;
    Block.blockX = blockX;
    Block.blockY = blockY;
    Block.cells = BlockTiles;
    Block.cellSize = TileSize;
    Block.handles.resize(static_cast<size_t>(BlockTiles * BlockTiles));
    const int left = blockX * BlockTiles, top = blockY * BlockTiles;
    for (int i = 0; i < BlockTiles; ++i) {
        for (int j = 0; j < BlockTiles; ++j)
            Block.handles[static_cast<size_t>(i * BlockTiles + j)] = MapChip(TileAt(layer, left + i, top + j));
    }
    // A tile at column c, row r lies at (32c - ScrollX, 32r - ScrollY) on screen.
    DrawPictureBlock(Block, left * TileSize - ScrollX, top * TileSize - ScrollY, firstColumn - left, firstRow - top,
                     endColumn - left, endRow - top, true);
}

} // namespace

void DrawLayer(int which)
{
    const TileLayer& layer = LayerOf(which);
    const int columns = ScrollX == Stage.maxScrollX ? ScreenWidth / TileSize : ScreenWidth / TileSize + 1;
    const int rows = ScrollY == Stage.maxScrollY ? ScreenHeight / TileSize : ScreenHeight / TileSize + 1;
    const int firstColumn = ScrollX / TileSize;
    const int firstRow = ScrollY / TileSize;
    const int endColumn = firstColumn + columns, endRow = firstRow + rows;
    for (int blockX = BlockOf(firstColumn); blockX * BlockTiles < endColumn; ++blockX) {
        for (int blockY = BlockOf(firstRow); blockY * BlockTiles < endRow; ++blockY)
            DrawBlock(layer, which, blockX, blockY, firstColumn, firstRow, endColumn, endRow);
    }
}
