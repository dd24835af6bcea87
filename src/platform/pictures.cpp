// Picture handles: loading whole or in cells, deriving sub-pictures, sizes and
// release.
#include "platform/picture_table.h"

#include <cstdint>

// A handle is an index into PictureEntries, and an entry's source an index into PictureSources.
// Either vector may move its elements when it grows, so references into them do not outlast an
// add.
std::vector<PictureSource> PictureSources;
std::vector<PictureEntry> PictureEntries;

namespace {

// Sources are recycled once their last handle is gone; handles never are, so a
// stale handle kept by the game stays harmless instead of showing another picture.
int AddSource(PictureSource source, int handles)
{
    // The count is set before the source is stored, because 0 marks a slot as free. The caller
    // must then add exactly that many entries.
    source.handles = handles;
    for (size_t i = 0; i < PictureSources.size(); ++i) {
        if (PictureSources[i].handles == 0) {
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

// Call this once for each handle given up. The last one frees what was made from the pixels, then
// the pixels themselves.
void DropSourceHandle(int sourceIndex)
{
    PictureSource& source = PictureSources[static_cast<size_t>(sourceIndex)];
    if (--source.handles > 0) return;
    DestroySourceTextures(sourceIndex);
    if (source.pixels != nullptr) SDL_FreeSurface(source.pixels);
    // The reset marks the slot free and clears the pointers just freed, along with the coverage,
    // which the slot's next picture must work out anew.
    source = PictureSource{};
}

// The file's bytes and size, kept to decode when first drawn; decoded now when
// its header does not say its size. False when it is missing or undecodable.
bool OpenSource(const std::string& path, PictureSource& source)
{
    source.path = path;
    if (!ReadPictureFile(path, source.encoded)) return false;
    // Here hasAlpha is still unknown and the size is only the header's word; SourcePixels settles
    // both at the first draw.
    if (PeekPictureSize(source.encoded, source.width, source.height)) return true;
    source.pixels = DecodeArgbSurface(source.encoded, source.hasAlpha);
    ReleaseBytes(source.encoded);
    if (source.pixels == nullptr) return false;
    source.width = source.pixels->w;
    source.height = source.pixels->h;
    return true;
}

// The grid may have spare cells but must lie inside the picture: 10 cells, 4 across and 3 down, of
// 32 x 32 need at least 128 x 96. The products are taken in 64 bits so that large arguments cannot
// wrap and pass.
bool CellsFit(int count, int across, int down, int cellWidth, int cellHeight, const PictureSource& source)
{
    if (count <= 0 || across <= 0 || down <= 0 || cellWidth <= 0 || cellHeight <= 0) return false;
    if (static_cast<int64_t>(count) > static_cast<int64_t>(across) * down) return false;
    return static_cast<int64_t>(across) * cellWidth <= source.width &&
           static_cast<int64_t>(down) * cellHeight <= source.height;
}

} // namespace

// The pointer is good only until the next AddEntry, which may move the entries.
const PictureEntry* FindPicture(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= PictureEntries.size()) return nullptr;
    const PictureEntry& entry = PictureEntries[static_cast<size_t>(handle)];
    return entry.source < 0 ? nullptr : &entry;
}

int LoadPicture(const std::string& path)
{
    if (!Platform.started) return -1;
    PictureSource source;
    if (!OpenSource(path, source)) return -1;
    const SDL_Rect whole{0, 0, source.width, source.height};
    return AddEntry(AddSource(std::move(source), 1), whole);
}

std::vector<int> LoadPictureCells(const std::string& path, int count, int across, int down,
                                  int cellWidth, int cellHeight)
{
    // Filled with -1 at once, so every early return already reports failure; a count of zero or
    // less gives an empty list.
    std::vector<int> handles(static_cast<size_t>(count > 0 ? count : 0), -1);
    if (!Platform.started || handles.empty()) return handles;
    PictureSource opened;
    if (!OpenSource(path, opened)) return handles;
    if (!CellsFit(count, across, down, cellWidth, cellHeight, opened)) {
        // AddSource has not taken the surface over yet, so it is freed here. It exists only when
        // the header gave no size.
        if (opened.pixels != nullptr) SDL_FreeSurface(opened.pixels);
        return handles;
    }
    const int source = AddSource(std::move(opened), count);
    // With 4 across and 32 x 32 cells, i = 5 is column 1, row 1, and so starts at (32, 32).
    for (int i = 0; i < count; ++i)
        handles[static_cast<size_t>(i)] =
            AddEntry(source, SDL_Rect{i % across * cellWidth, i / across * cellHeight, cellWidth, cellHeight});
    return handles;
}

// x and y count from the parent's own corner: (8, 4) in a parent at (64, 32) gives (72, 36) in the
// source. The new rectangle must stay inside the parent's, even where the source is larger.
int DerivePicture(int x, int y, int w, int h, int source)
{
    const PictureEntry* parent = FindPicture(source);
    if (parent == nullptr || x < 0 || y < 0 || w <= 0 || h <= 0) return -1;
    if (static_cast<int64_t>(x) + w > parent->rect.w || static_cast<int64_t>(y) + h > parent->rect.h)
        return -1;
    // Index and rectangle are copied out first, since AddEntry may move the entries and leave
    // `parent` dangling.
    const int sourceIndex = parent->source;
    const SDL_Rect rect{parent->rect.x + x, parent->rect.y + y, w, h};
    // The new handle holds the source by itself, so the parent may be released first.
    ++PictureSources[static_cast<size_t>(sourceIndex)].handles;
    return AddEntry(sourceIndex, rect);
}

// Answered from the handle's rectangle, so asking never makes a picture decode.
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
    // A second release finds the source at -1 and stops here, so the source's count drops only
    // once per handle.
    if (FindPicture(handle) == nullptr) return;
    PictureEntry& entry = PictureEntries[static_cast<size_t>(handle)];
    const int source = entry.source;
    // The blits go while the entry still names its source; DestroySourceTextures finds entries by
    // that index and would pass over this one afterwards.
    DestroyEntryBlits(entry);
    entry.source = -1;
    DropSourceHandle(source);
}

int ReloadPictureFiles()
{
    int changed = 0;
    for (size_t index = 0; index < PictureSources.size(); ++index) {
        PictureSource& source = PictureSources[index];
        if (source.handles == 0 || source.path.empty()) continue;
        PictureSource fresh;
        // Handles keep their rectangles, so only a file of the very same size
        // may take the old one's place.
        if (!OpenSource(source.path, fresh) || fresh.width != source.width || fresh.height != source.height) {
            if (fresh.pixels != nullptr) SDL_FreeSurface(fresh.pixels);
            continue;
        }
        // The old textures and blits show the old pixels, and their pointers would be lost once
        // `source` is overwritten.
        DestroySourceTextures(static_cast<int>(index));
        if (source.pixels != nullptr) SDL_FreeSurface(source.pixels);
        // A fresh source has no handles; without the old count its slot would look free and the
        // next load would take it.
        fresh.handles = source.handles;
        source = std::move(fresh);
        // Counts files read again, whether or not their bytes differ.
        ++changed;
    }
    return changed;
}

// The vectors hold raw pointers and free nothing themselves, so everything is destroyed before
// they are cleared. Handle numbers then start from 0 again, so no handle may be kept across this.
void ShutdownPictures()
{
    ForgetPictureBlocks();
    for (PictureEntry& entry : PictureEntries) DestroyEntryBlits(entry);
    for (size_t index = 0; index < PictureSources.size(); ++index) {
        DestroySourceTextures(static_cast<int>(index));
        if (PictureSources[index].pixels != nullptr) SDL_FreeSurface(PictureSources[index].pixels);
    }
    PictureSources.clear();
    PictureEntries.clear();
}

// Adds to the counts it is given and does not reset them.
void CountPictureResources(PlatformResourceCounts& counts)
{
    CountPictureBlocks(counts);
    for (const PictureEntry& entry : PictureEntries) {
        counts.pictureHandles += entry.source >= 0 ? 1 : 0;
        // The headless screen's own blit surfaces are its textures in all but name;
        // one that is the decoded picture itself holds nothing of its own.
        for (const SDL_Surface* surface : entry.blits) {
            if (surface == nullptr) continue;
            ++counts.textures;
            if (entry.source >= 0 && surface == PictureSources[static_cast<size_t>(entry.source)].pixels) continue;
            counts.textureBytes += static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
        }
    }
    for (const PictureSource& source : PictureSources) {
        // A source counts as soon as it is loaded, even while its pixels are not yet decoded.
        counts.pictureSources += source.handles > 0 ? 1 : 0;
        for (SDL_Texture* texture : source.textures) {
            int width = 0, height = 0;
            if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) continue;
            ++counts.textures;
            // Four bytes a pixel: a 64 x 32 texture adds 8192.
            counts.textureBytes += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        }
    }
}
