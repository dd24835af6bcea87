// Mask pictures are drawn by hand beside the animation pictures: one filled
// rectangle on black per cell. We keep only the first rectangle of a cell and
// measure it along its top row and left column, exactly as the boxes were
// authored against.
#include "world/masks.h"

#include "core/resource_registry.h"
#include "platform/platform.h"

namespace {

bool Inside(int image, int x, int y)
{
    int red = 0, green = 0, blue = 0, alpha = 0;
    ImagePixel(image, x, y, red, green, blue, alpha);
    return red != 0 || green != 0 || blue != 0;
}

// First outside pixel after `from` along a row or column of `length` pixels;
// the last position when the run reaches the end, 0 when there is nothing
// after `from` to look at.
template <class Test>
int EdgeAfter(int from, int length, Test inside)
{
    if (from + 1 >= length) return 0;
    for (int at = from + 1; at < length; ++at) {
        if (!inside(at)) return at;
    }
    return length - 1;
}

Rectangle ReadCell(int image, int cellX, int cellY, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!Inside(image, cellX + x, cellY + y)) continue;
            Rectangle r;
            r.left = x;
            r.top = y;
            r.right = EdgeAfter(x, width, [&](int at) { return Inside(image, cellX + at, cellY + y); });
            r.bottom = EdgeAfter(y, height, [&](int at) { return Inside(image, cellX + x, cellY + at); });
            return r;
        }
    }
    return Rectangle{};
}

} // namespace

std::string MaskName(const std::string& basePath, const std::string& suffix)
{
    const std::string stem = RemoveExtension(basePath);
    return stem + suffix + basePath.substr(stem.size());
}

int AskForMaskPicture(const std::string& path)
{
    return LoadImageDataSoon(path);
}

void ForgetMaskPicture(int picture)
{
    ReleaseImageData(picture);
}

bool MaskPictureReady(int picture)
{
    return ImageDataReady(picture);
}

bool MeasureMaskPicture(int image, int count, int columns, int rows, HitMask& mask)
{
    int width = 0, height = 0;
    if (!ImageSize(image, width, height)) return false;
    mask.assign(static_cast<size_t>(count > 0 ? count : 0), Rectangle{});
    const int cellWidth = columns > 0 ? width / columns : 0;
    const int cellHeight = rows > 0 ? height / rows : 0;
    size_t k = 0;
    for (int row = 0; row < rows && k < mask.size(); ++row) {
        for (int column = 0; column < columns && k < mask.size(); ++column) {
            mask[k++] = ReadCell(image, column * cellWidth, row * cellHeight, cellWidth, cellHeight);
        }
    }
    ReleaseImageData(image);
    return true;
}

bool ReadMaskIfPresent(const std::string& path, int count, int columns, int rows, HitMask& mask)
{
    return MeasureMaskPicture(LoadImageData(path), count, columns, rows, mask);
}

HitMask ReadMask(const std::string& path, int count, int columns, int rows)
{
    HitMask mask(static_cast<size_t>(count > 0 ? count : 0));
    if (!mask.empty() && columns > 0 && rows > 0) ReadMaskIfPresent(path, count, columns, rows, mask);
    return mask;
}
