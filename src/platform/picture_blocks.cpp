// Tile layers a block at a time. A layer is some three hundred tiles on
// screen, each a copy of its own; a block of them made once into one keyed
// picture goes down in a single copy, and stays made while the view moves
// over it. The block is the very tiles' blit surfaces copied side by side onto
// their common key colour, so copying it puts down exactly the pixels the
// tiles would. Anything a block cannot show that way (a window, a fade, a
// mirrored or blended tile, tiles of another size or key) is drawn tile by
// tile.
#include "platform/picture_table.h"

#include <algorithm>

namespace {

// A few screens of each of the three layers.
constexpr size_t MostKeptBlocks = 96;

struct KeptBlock {
    int grid = 0, blockX = 0, blockY = 0, cells = 0, cellSize = 0;
    bool transparent = false;
    std::vector<int> handles;
    SDL_Surface* surface = nullptr;
    uint64_t lastUse = 0;
};

struct KeptBlocks {
    std::vector<KeptBlock> blocks;
    uint64_t uses = 0;
};

KeptBlocks Kept;

void FreeBlock(KeptBlock& block)
{
    if (Platform.recordingDraws) RecordSomethingGone();
    SDL_FreeSurface(block.surface);
    block.surface = nullptr;
}

bool SameName(const KeptBlock& kept, const PictureBlock& block, bool transparent)
{
    return kept.grid == block.grid && kept.blockX == block.blockX && kept.blockY == block.blockY &&
           kept.cells == block.cells && kept.cellSize == block.cellSize && kept.transparent == transparent;
}

// A released handle may no longer be shown; every other change to the
// pictures behind a block forgets it (ForgetPictureBlocks).
bool StillShows(const KeptBlock& kept, const PictureBlock& block)
{
    if (kept.handles != block.handles) return false;
    return std::all_of(block.handles.begin(), block.handles.end(),
                       [](int handle) { return handle == -1 || FindPicture(handle) != nullptr; });
}

// The cells' blit surfaces, all keyed with one colour and of the block's cell
// size; false when a cell cannot go into the block.
bool CellSurfaces(const PictureBlock& block, bool transparent, std::vector<SDL_Surface*>& surfaces, Uint32& key)
{
    surfaces.assign(block.handles.size(), nullptr);
    bool keyKnown = false;
    for (size_t k = 0; k < block.handles.size(); ++k) {
        if (block.handles[k] == -1) continue;
        int width = 0, height = 0;
        if (!PictureSize(block.handles[k], width, height) || width != block.cellSize || height != block.cellSize)
            return false;
        SDL_Surface* surface = StraightBlitSurface(block.handles[k], transparent, false);
        Uint32 cellKey = 0;
        if (surface == nullptr || SDL_GetColorKey(surface, &cellKey) != 0) return false;
        if (keyKnown && cellKey != key) return false;
        key = cellKey;
        keyKnown = true;
        surfaces[k] = surface;
    }
    return keyKnown;
}

SDL_Surface* MakeBlock(const PictureBlock& block, bool transparent)
{
    std::vector<SDL_Surface*> cells;
    Uint32 key = 0;
    if (!CellSurfaces(block, transparent, cells, key)) return nullptr;
    const int side = block.cells * block.cellSize;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, key);
    for (size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] == nullptr) continue;
        const int column = static_cast<int>(k) / block.cells, row = static_cast<int>(k) % block.cells;
        SDL_Rect to{column * block.cellSize, row * block.cellSize, block.cellSize, block.cellSize};
        SDL_BlitSurface(cells[k], nullptr, surface, &to);
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(surface, SDL_TRUE, key);
    SDL_SetSurfaceRLE(surface, 1);
    return surface;
}

// The kept block under the name, made again when its handles changed; null
// when the block cannot be made.
KeptBlock* KeptBlockFor(const PictureBlock& block, bool transparent)
{
    auto found = std::find_if(Kept.blocks.begin(), Kept.blocks.end(),
                              [&](const KeptBlock& kept) { return SameName(kept, block, transparent); });
    if (found != Kept.blocks.end() && StillShows(*found, block)) return &*found;
    if (found != Kept.blocks.end()) {
        FreeBlock(*found);
        Kept.blocks.erase(found);
    }
    SDL_Surface* surface = MakeBlock(block, transparent);
    if (surface == nullptr) return nullptr;
    if (Kept.blocks.size() >= MostKeptBlocks) {
        auto oldest = std::min_element(Kept.blocks.begin(), Kept.blocks.end(),
                                       [](const KeptBlock& a, const KeptBlock& b) { return a.lastUse < b.lastUse; });
        FreeBlock(*oldest);
        Kept.blocks.erase(oldest);
    }
    Kept.blocks.push_back(KeptBlock{block.grid, block.blockX, block.blockY, block.cells, block.cellSize, transparent,
                                    block.handles, surface, 0});
    return &Kept.blocks.back();
}

// Only the headless screen's own blits keep blocks; the fades, the inverted
// and multiplied looks blend or change pixels, which only the tiles one by
// one can show.
bool KeepsBlocks()
{
    const bool plain =
        Platform.blendMode == BlendNone || (Platform.blendMode == BlendAlpha && Platform.blendParameter >= 255);
    return plain && Platform.screenSurface != nullptr && !Platform.config.blendEveryPicture;
}

} // namespace

void DrawPictureBlock(const PictureBlock& block, int x, int y, int firstColumn, int firstRow, int endColumn,
                      int endRow, bool transparent)
{
    if (!Platform.started || !Platform.drawing || block.cells <= 0 || block.cellSize <= 0) return;
    if (block.handles.size() != static_cast<size_t>(block.cells) * static_cast<size_t>(block.cells)) return;
    firstColumn = std::max(firstColumn, 0);
    firstRow = std::max(firstRow, 0);
    endColumn = std::min(endColumn, block.cells);
    endRow = std::min(endRow, block.cells);
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    KeptBlock* kept = KeepsBlocks() ? KeptBlockFor(block, transparent) : nullptr;
    if (kept == nullptr) {
        for (int column = firstColumn; column < endColumn; ++column) {
            for (int row = firstRow; row < endRow; ++row) {
                const int handle = block.handles[static_cast<size_t>(column * block.cells + row)];
                DrawPicture(x + column * block.cellSize, y + row * block.cellSize, handle, transparent);
            }
        }
        return;
    }
    kept->lastUse = ++Kept.uses;
    SDL_Rect from{firstColumn * block.cellSize, firstRow * block.cellSize, (endColumn - firstColumn) * block.cellSize,
                  (endRow - firstRow) * block.cellSize};
    SDL_Rect to{x + from.x, y + from.y, from.w, from.h};
    SDL_RenderFlush(Platform.renderer);
    if (Platform.recordingDraws) RecordBlit(kept->surface, from, to);
    SDL_BlitSurface(kept->surface, &from, Platform.screenSurface, &to);
}

void ForgetPictureBlocks()
{
    for (KeptBlock& block : Kept.blocks) FreeBlock(block);
    Kept.blocks.clear();
}

// Kept blocks count as the textures they stand in for.
void CountPictureBlocks(PlatformResourceCounts& counts)
{
    for (const KeptBlock& block : Kept.blocks) {
        ++counts.textures;
        counts.textureBytes += static_cast<size_t>(block.surface->w) * static_cast<size_t>(block.surface->h) * 4;
    }
}
