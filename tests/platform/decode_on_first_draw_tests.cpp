// Pictures whose header gives their size are decoded when first drawn: their
// size is known at once, they draw as if decoded at loading, and a file whose
// header is sound but whose pixels are not draws nothing.
#include "platform/platform_fixture.h"

#include <fstream>

namespace {

using DecodeOnFirstDrawTest = HeadlessPlatform;

// The first bytes of a PNG of the given size: signature and header, no pixels.
void WritePngHeaderOnly(const std::string& path, uint32_t width, uint32_t height)
{
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<char>(value >> shift & 0xFFu));
    out.write("\x08\x06\x00\x00\x00", 5);
}

TEST_F(DecodeOnFirstDrawTest, SizeAtOnceAndPixelsAtTheFirstDraw)
{
    WriteBmp24("two.bmp", 2, 1, {{200, 100, 50}, {0, 0, 0}});
    const int picture = LoadPicture("two.bmp");
    int width = 0, height = 0;
    ASSERT_TRUE(PictureSize(picture, width, height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(CountPlatformResources().pictureSources, 1);
    FillRect(0, 0, 4, 4, {10, 20, 30});
    DrawPicture(1, 1, picture, true);
    EXPECT_TRUE(Near(PixelAt(1, 1), {200, 100, 50}, 0));
    EXPECT_TRUE(Near(PixelAt(2, 1), {10, 20, 30}, 0));   // black is cut out as ever
}

TEST_F(DecodeOnFirstDrawTest, SoundHeaderWithoutPixelsDrawsNothing)
{
    WritePngHeaderOnly("broken.png", 3, 2);
    const int picture = LoadPicture("broken.png");
    ASSERT_NE(picture, -1);
    int width = 0, height = 0;
    ASSERT_TRUE(PictureSize(picture, width, height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    FillRect(0, 0, 8, 8, {10, 20, 30});
    DrawPicture(0, 0, picture, false);
    DrawPictureTurned(4, 4, 2.0, 1.0, picture, true, true);
    EXPECT_TRUE(Near(PixelAt(1, 1), {10, 20, 30}, 0));
    ReleasePicture(picture);
    EXPECT_EQ(CountPlatformResources().pictureSources, 0);
}

TEST_F(DecodeOnFirstDrawTest, HeadersOfImpossibleSizesAreDecodedAtLoadingAndRefused)
{
    WritePngHeaderOnly("huge.png", 0x7FFFFFFFu, 1);
    WritePngHeaderOnly("empty.png", 0, 4);
    EXPECT_EQ(LoadPicture("huge.png"), -1);
    EXPECT_EQ(LoadPicture("empty.png"), -1);
    EXPECT_EQ(LoadPictureCells("huge.png", 2, 2, 1, 1, 1), (std::vector<int>{-1, -1}));
}

} // namespace
