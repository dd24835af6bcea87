// Picture handles: loading whole or in cells, deriving sub-pictures, sizes and
// release.
#include "platform/picture_table.h"

#include <cstdint>

std::vector<PictureSource> PictureSources;
std::vector<PictureEntry> PictureEntries;

namespace {

// Sources are recycled once their last handle is gone; handles never are, so a
// stale handle kept by the game stays harmless instead of showing another picture.
int AddSource(SDL_Surface* pixels, bool hasAlpha, int handles)
{
    PictureSource source;
    source.pixels = pixels;
    source.hasAlpha = hasAlpha;
    source.handles = handles;
    for (size_t i = 0; i < PictureSources.size(); ++i) {
        if (PictureSources[i].pixels == nullptr) {
            PictureSources[i] = source;
            return static_cast<int>(i);
        }
    }
    PictureSources.push_back(source);
    return static_cast<int>(PictureSources.size()) - 1;
}

int AddEntry(int source, SDL_Rect rect)
{
    PictureEntries.push_back(PictureEntry{source, rect});
    return static_cast<int>(PictureEntries.size()) - 1;
}

void DropSourceHandle(int sourceIndex)
{
    PictureSource& source = PictureSources[static_cast<size_t>(sourceIndex)];
    if (--source.handles > 0) return;
    DestroySourceTextures(source);
    SDL_FreeSurface(source.pixels);
    source = PictureSource{};
}

bool CellsFit(int count, int across, int down, int cellWidth, int cellHeight, const SDL_Surface* pixels)
{
    if (count <= 0 || across <= 0 || down <= 0 || cellWidth <= 0 || cellHeight <= 0) return false;
    if (static_cast<int64_t>(count) > static_cast<int64_t>(across) * down) return false;
    return static_cast<int64_t>(across) * cellWidth <= pixels->w &&
           static_cast<int64_t>(down) * cellHeight <= pixels->h;
}

} // namespace

const PictureEntry* FindPicture(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= PictureEntries.size()) return nullptr;
    const PictureEntry& entry = PictureEntries[static_cast<size_t>(handle)];
    return entry.source < 0 ? nullptr : &entry;
}

int LoadPicture(const std::string& path)
{
    if (!Platform.started) return -1;
    bool hasAlpha = false;
    SDL_Surface* pixels = LoadArgbSurface(path, hasAlpha);
    if (pixels == nullptr) return -1;
    return AddEntry(AddSource(pixels, hasAlpha, 1), SDL_Rect{0, 0, pixels->w, pixels->h});
}

std::vector<int> LoadPictureCells(const std::string& path, int count, int across, int down,
                                  int cellWidth, int cellHeight)
{
    std::vector<int> handles(static_cast<size_t>(count > 0 ? count : 0), -1);
    if (!Platform.started || handles.empty()) return handles;
    bool hasAlpha = false;
    SDL_Surface* pixels = LoadArgbSurface(path, hasAlpha);
    if (pixels == nullptr) return handles;
    if (!CellsFit(count, across, down, cellWidth, cellHeight, pixels)) {
        SDL_FreeSurface(pixels);
        return handles;
    }
    const int source = AddSource(pixels, hasAlpha, count);
    for (int i = 0; i < count; ++i)
        handles[static_cast<size_t>(i)] =
            AddEntry(source, SDL_Rect{i % across * cellWidth, i / across * cellHeight, cellWidth, cellHeight});
    return handles;
}

int DerivePicture(int x, int y, int w, int h, int source)
{
    const PictureEntry* parent = FindPicture(source);
    if (parent == nullptr || x < 0 || y < 0 || w <= 0 || h <= 0) return -1;
    if (static_cast<int64_t>(x) + w > parent->rect.w || static_cast<int64_t>(y) + h > parent->rect.h)
        return -1;
    const int sourceIndex = parent->source;
    const SDL_Rect rect{parent->rect.x + x, parent->rect.y + y, w, h};
    ++PictureSources[static_cast<size_t>(sourceIndex)].handles;
    return AddEntry(sourceIndex, rect);
}

bool PictureSize(int handle, int& width, int& height)
{
    width = height = 0;
    const PictureEntry* entry = FindPicture(handle);
    if (entry == nullptr) return false;
    width = entry->rect.w;
    height = entry->rect.h;
    return true;
}

void ReleasePicture(int handle)
{
    if (FindPicture(handle) == nullptr) return;
    PictureEntry& entry = PictureEntries[static_cast<size_t>(handle)];
    const int source = entry.source;
    entry.source = -1;
    DropSourceHandle(source);
}

void ShutdownPictures()
{
    for (PictureSource& source : PictureSources) {
        DestroySourceTextures(source);
        if (source.pixels != nullptr) SDL_FreeSurface(source.pixels);
    }
    PictureSources.clear();
    PictureEntries.clear();
}

void CountPictureResources(PlatformResourceCounts& counts)
{
    for (const PictureEntry& entry : PictureEntries) counts.pictureHandles += entry.source >= 0 ? 1 : 0;
    for (const PictureSource& source : PictureSources) {
        counts.pictureSources += source.pixels != nullptr ? 1 : 0;
        for (SDL_Texture* texture : source.textures) {
            int width = 0, height = 0;
            if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) continue;
            ++counts.textures;
            counts.textureBytes += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        }
        // The headless screen's own blit surfaces are its textures in all but name.
        for (const SDL_Surface* surface : source.blits) {
            if (surface == nullptr) continue;
            ++counts.textures;
            counts.textureBytes += static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
        }
    }
}
