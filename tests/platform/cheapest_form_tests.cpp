// Pictures drawn the cheapest way (copied, skipping key-coloured pixels, or
// blended only when they must be) put down exactly the pixels that blending
// every picture puts down, for each kind of picture, way of drawing and mode.
#include "platform/platform_fixture.h"

#include <functional>

namespace {

constexpr int Size = 6;
constexpr int Area = 24;   // the part of the screen compared

// 6x6 pictures: every pixel solid; cut out by black; whole-pixel alpha whose
// see-through pixels hide colours the solid ones use (black among them); and
// partial alpha.
void WritePictures()
{
    std::vector<Rgb> solid, keyed;
    std::vector<uint32_t> onOff, partial;
    for (int i = 0; i < Size * Size; ++i) {
        const Rgb colour{40 * (i % 6) + 20, 30 * (i / 6) + 10, 7 * i};
        solid.push_back(colour);
        keyed.push_back(i % 3 == 0 ? Rgb{0, 0, 0} : colour);
        const uint32_t rgb = static_cast<uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
        onOff.push_back(i % 4 == 0 ? (i % 8 == 0 ? 0x00000000u : 0x00FF00FFu)
                                   : (i == 5 ? 0xFF000000u : 0xFF000000u | rgb));
        partial.push_back(static_cast<uint32_t>((i * 7) % 256) << 24 | rgb);
    }
    WriteBmp24("solid.bmp", Size, Size, solid);
    WriteBmp24("keyed.bmp", Size, Size, keyed);
    WriteBmp32("onoff.bmp", Size, Size, onOff);
    WriteBmp32("partial.bmp", Size, Size, partial);
}

struct DrawCase {
    const char* name;
    int mode, parameter;
    std::function<void(int handle, bool transparent)> draw;
};

const DrawCase Draws[] = {
    {"plain", BlendNone, 0, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
    {"mirrored", BlendNone, 0, [](int h, bool t) { DrawPictureMirrored(5, 2, h, t); }},
    {"region", BlendNone, 0, [](int h, bool t) { DrawPictureRegion(8, 8, 1, 2, 4, 9, h, t); }},
    {"clipped at the edge", BlendNone, 0, [](int h, bool t) { DrawPicture(-2, -3, h, t); }},
    {"stretched to its own size", BlendNone, 0, [](int h, bool t) { DrawPictureStretched(2, 2, 8, 8, h, t); }},
    {"stretched larger", BlendNone, 0, [](int h, bool t) { DrawPictureStretched(1, 1, 15, 12, h, t); }},
    {"turned a quarter", BlendNone, 0, [](int h, bool t) { DrawPictureTurned(9, 9, 1.0, 1.5707963267948966, h, t, false); }},
    {"full alpha", BlendAlpha, 255, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
    {"faded", BlendAlpha, 100, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
    {"inverted", BlendInvertedAlpha, 255, [](int h, bool t) { DrawPictureMirrored(3, 4, h, t); }},
    {"inverted faded", BlendInvertedAlpha, 90, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
    {"multiplied", BlendMultiply, 255, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
    {"multiplied mirrored", BlendMultiply, 255, [](int h, bool t) { DrawPictureMirrored(5, 2, h, t); }},
    {"multiplied region", BlendMultiply, 255, [](int h, bool t) { DrawPictureRegion(8, 8, 1, 2, 4, 9, h, t); }},
    {"multiplied larger", BlendMultiply, 255, [](int h, bool t) { DrawPictureStretched(1, 1, 15, 12, h, t); }},
    {"multiplied turned", BlendMultiply, 255, [](int h, bool t) { DrawPictureTurned(9, 9, 1.5, 0.5, h, t, true); }},
    {"multiplied weakly", BlendMultiply, 100, [](int h, bool t) { DrawPicture(3, 4, h, t); }},
};

// The compared area after drawing every picture with and without its
// transparency over a striped background, with `draw`.
std::vector<Rgb> Screen(const DrawCase& draw)
{
    WritePictures();
    const int stripes = LoadPicture("solid.bmp");
    std::vector<Rgb> seen;
    for (const char* file : {"solid.bmp", "keyed.bmp", "onoff.bmp", "partial.bmp"}) {
        const int picture = LoadPicture(file);
        for (bool transparent : {false, true}) {
            ClearScreen();
            SetBlend(BlendNone, 0);
            DrawPictureStretched(0, 0, Area, Area, stripes, false);
            SetBlend(draw.mode, draw.parameter);
            draw.draw(picture, transparent);
            draw.draw(picture, transparent);   // a second time, from the textures now made
            SetBlend(BlendNone, 0);
            PresentScreen();
            for (int y = 0; y < Area; ++y) {
                for (int x = 0; x < Area; ++x) {
                    Rgb pixel{-1, -1, -1};
                    PresentedPixel(x, y, pixel.red, pixel.green, pixel.blue);
                    seen.push_back(pixel);
                }
            }
        }
        ReleasePicture(picture);
    }
    ReleasePicture(stripes);
    return seen;
}

using CheapestFormTest = HeadlessPlatform;

TEST_F(CheapestFormTest, SamePixelsAsBlendingEveryPicture)
{
    for (const DrawCase& draw : Draws) {
        SCOPED_TRACE(draw.name);
        const std::vector<Rgb> cheapest = Screen(draw);
        PlatformShutdown();
        config.blendEveryPicture = true;
        ASSERT_TRUE(PlatformStart(config));
        const std::vector<Rgb> blended = Screen(draw);
        PlatformShutdown();
        config.blendEveryPicture = false;
        ASSERT_TRUE(PlatformStart(config));
        ASSERT_EQ(cheapest.size(), blended.size());
        int differing = 0;
        for (size_t i = 0; i < cheapest.size(); ++i) {
            const Rgb a = cheapest[i], b = blended[i];
            differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
