#include "core/picture_cells.h"

#include "platform/platform.h"

std::vector<int> LoadPictureDivided(const std::string& path, int count, int across, int down)
{
    if (count <= 0) return {};
    // The whole picture is loaded once only to learn its size.
    const int whole = LoadPicture(path);
    int width = 0;
    int height = 0;
    const bool known = PictureSize(whole, width, height);
    ReleasePicture(whole);
    if (!known || across <= 0 || down <= 0) return std::vector<int>(count, -1);
    return LoadPictureCells(path, count, across, down, width / across, height / down);
}
