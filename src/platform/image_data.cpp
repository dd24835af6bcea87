// CPU-side images (hit masks): decoded once, read pixel by pixel.
#include "platform/platform_state.h"

namespace {

// Keeps decoded pictures in one list, where a handle is an index that stays fixed until shutdown.
// A picture is either decoded at once or queued under a ticket; the first size or pixel read of a
// queued one goes through FindImage, which waits for the decoder and takes over the surface. Calls
// are expected from one thread, as the list has no lock.
struct ImageData {
    SDL_Surface* pixels = nullptr;   // ARGB8888; null once released
    bool hasAlpha = false;
    int decoding = -1;               // the ticket while being decoded on the second thread
};

std::vector<ImageData> Images;

// The pointer aims into Images, so it holds only until the next AddImage.
const ImageData* FindImage(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Images.size()) return nullptr;
    ImageData& image = Images[static_cast<size_t>(handle)];
    if (image.decoding >= 0) {
        image.pixels = TakeDecodedImage(image.decoding, image.hasAlpha);
        // A ticket yields its surface once; taking it again would give null.
        image.decoding = -1;
    }
    return image.pixels == nullptr ? nullptr : &image;
}

int AddImage(const ImageData& image)
{
    Images.push_back(image);
    return static_cast<int>(Images.size()) - 1;
}

} // namespace

int LoadImageData(const std::string& path)
{
    if (!Platform.started) return -1;
    ImageData image;
    image.pixels = LoadArgbSurface(path, image.hasAlpha);
    return image.pixels == nullptr ? -1 : AddImage(image);
}

int LoadImageDataSoon(const std::string& path)
{
    if (!Platform.started) return -1;
    std::vector<uint8_t> file;
    if (!ReadPictureFile(path, file)) return -1;
    ImageData image;
    image.decoding = QueueImageDecoding(std::move(file));
    // The handle is given out before decoding, so a picture that fails to decode shows up later as
    // false from ImageSize.
    return AddImage(image);
}

bool ImageDataReady(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Images.size()) return true;
    const ImageData& image = Images[static_cast<size_t>(handle)];
    // Asking also moves the queue on, since ImageDecoded starts the worker or decodes a share
    // itself.
    return image.decoding < 0 || ImageDecoded(image.decoding);
}

bool ImageSize(int handle, int& width, int& height)
{
    width = height = 0;
    const ImageData* image = FindImage(handle);
    if (image == nullptr) return false;
    width = image->pixels->w;
    height = image->pixels->h;
    return true;
}

bool ImagePixel(int handle, int x, int y, int& red, int& green, int& blue, int& alpha)
{
    red = green = blue = alpha = 0;
    const ImageData* image = FindImage(handle);
    if (image == nullptr || x < 0 || y < 0 || x >= image->pixels->w || y >= image->pixels->h) return false;
    // Pitch counts bytes and may include padding, so rows are stepped in bytes.
    const auto* row = static_cast<const uint8_t*>(image->pixels->pixels) + static_cast<size_t>(y) * image->pixels->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    // For example, 0x80FF4020 gives red 255, green 64, blue 32 and, with hasAlpha, alpha 128.
    red = static_cast<int>(pixel >> 16 & 0xFFu);
    green = static_cast<int>(pixel >> 8 & 0xFFu);
    blue = static_cast<int>(pixel & 0xFFu);
    // A picture without an alpha channel is opaque everywhere.
    alpha = image->hasAlpha ? static_cast<int>(pixel >> 24) : 255;
    return true;
}

// An image still decoding is let go without waiting for it.
void ReleaseImageData(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Images.size()) return;
    ImageData& image = Images[static_cast<size_t>(handle)];
    if (image.decoding >= 0) DropDecodedImage(image.decoding);
    if (image.pixels != nullptr) SDL_FreeSurface(image.pixels);
    // The emptied slot stays, keeping later handles valid and making a second release harmless.
    image = ImageData{};
}

void ShutdownImageData()
{
    // Ends the worker and frees surfaces not yet taken; the loop frees the taken ones.
    StopImageDecoding();
    for (ImageData& image : Images)
        if (image.pixels != nullptr) SDL_FreeSurface(image.pixels);
    Images.clear();
}
