// Start and shutdown, invalid handles, screenshots, reproducibility and the
// window backend.
#include "platform/platform_fixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Every operation that takes a handle, called with `handle`.
void CallEverythingWith(int handle)
{
    // The sevens are markers: a failed query has to write zeros, so the sum below is 0 and not the
    // 14 it would be if a and b were left alone.
    int a = 7, b = 7, c = 7, d = 7;
    EXPECT_FALSE(PictureSize(handle, a, b));
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(DerivePicture(0, 0, 1, 1, handle), -1);
    DrawPicture(0, 0, handle, true);
    DrawPictureMirrored(0, 0, handle, true);
    DrawPictureStretched(0, 0, 10, 10, handle, true);
    DrawPictureRegion(0, 0, 0, 0, 5, 5, handle, true);
    DrawPictureTurned(5, 5, 1.0, 1.0, handle, true, true);
    ReleasePicture(handle);
    // The second release is deliberate: letting go of a handle twice has to be as harmless as
    // once.
    ReleasePicture(handle);
    EXPECT_EQ(PlaySound(handle, false), -1);
    StopSound(handle);
    EXPECT_FALSE(SoundPlaying(handle));
    EXPECT_FALSE(ImageSize(handle, a, b));
    EXPECT_FALSE(ImagePixel(handle, 0, 0, a, b, c, d));
    // Until ImagePixel runs, c and d still hold 7, so a sum of 0 shows that a failed read clears
    // its outputs.
    EXPECT_EQ(a + b + c + d, 0);
    ReleaseImageData(handle);
}

using LifetimeTest = HeadlessPlatform;

TEST_F(LifetimeTest, InvalidHandlesDoNothing)
{
    // The test loads nothing, so even 0 and 5, which look like ordinary handles, belong to no
    // picture, sound or image.
    for (int handle : {-1, 0, 5, 1000000, -7}) {
        SCOPED_TRACE(handle);
        CallEverythingWith(handle);
    }
    PresentScreen();
    // Starting from 1 shows that the pixel was really written: black gives the sum 0, an untouched
    // result would give 3.
    int r = 1, g = 1, b = 1;
    EXPECT_TRUE(PresentedPixel(0, 0, r, g, b));
    EXPECT_EQ(r + g + b, 0);
    // Columns run from 0 to 639, so 640 is the first one outside the screen.
    EXPECT_FALSE(PresentedPixel(640, 0, r, g, b));
}

// A plain TEST without the fixture, so nothing starts the platform here. It relies on earlier
// tests having shut theirs down. The second round follows the PlatformShutdown that ends the
// first.
TEST(PlatformLifetime, EverythingIsHarmlessBeforeStartAndAfterShutdown)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(PlatformIsHeadless());
        EXPECT_EQ(LoadPicture("a.bmp"), -1);
        // A failed load still returns one entry for each cell asked for, here two, so a caller can
        // index the result without checking its size.
        EXPECT_EQ(LoadPictureCells("a.bmp", 2, 2, 1, 1, 1), (std::vector<int>{-1, -1}));
        EXPECT_EQ(LoadSound("a.wav", 1), -1);
        EXPECT_EQ(PlayMusic("a.mp3"), -1);
        EXPECT_EQ(LoadImageData("a.bmp"), -1);
        EXPECT_FALSE(MusicPlaying());
        EXPECT_EQ(MillisecondTick(), 0);
        EXPECT_EQ(ReadButtonMask(), 0);
        EXPECT_FALSE(EscapeDown());
        EXPECT_FALSE(PumpMessages());
        EXPECT_FALSE(SavePresentedScreen("never.png"));
        EXPECT_EQ(TextWidth("abc"), 0);
        int r = 0, g = 0, b = 0;
        EXPECT_FALSE(PresentedPixel(0, 0, r, g, b));
        ClearScreen();
        PresentScreen();
        DrawText(0, 0, "abc", 0xFFFFFF, 0);
        DrawFilledTriangle(0, 0, 5, 0, 0, 5, 0xFFFFFF);
        StopMusic();
        SleepMs(10);
        CallEverythingWith(-1);
        CallEverythingWith(0);
        PlatformShutdown();   // harmless when not started, and twice
    }
}

// A file that can't be opened gives an empty string, so two missing files would compare as equal.
// Callers need to check the content or size as well.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A few frames of everything the game draws, with random fragments.
void DrawScene(int picture)
{
    for (int frame = 0; frame < 3; ++frame) {
        ClearScreen();
        // The angle goes 0, 0.3, 0.6 over the three frames, and only the middle frame is mirrored.
        DrawPictureTurned(100, 100, 1.5, 0.3 * frame, picture, true, frame == 1);
        // Each triangle takes nine random numbers. C++ leaves the order in which arguments are
        // evaluated to the compiler, so the picture repeats within one build but need not match
        // that of another.
        for (int i = 0; i < 20; ++i)
            DrawFilledTriangle(RandomUpTo(639), RandomUpTo(479), RandomUpTo(639), RandomUpTo(479), RandomUpTo(639),
                               RandomUpTo(479), MakeColour(RandomUpTo(255), RandomUpTo(255), RandomUpTo(255)));
        DrawText(10, 400, "\x93\xfa\x96\x7b\x8c\xea", 0xFFFFFF, 0x323232);
        PresentScreen();
        PumpMessages();
    }
}

TEST_F(LifetimeTest, ScreenshotsAreRealPngsAndRunsRepeatBitForBit)
{
    WriteBmp24("pic.bmp", 3, 2, {{9, 9, 9}, {200, 0, 0}, {0, 0, 0}, {0, 90, 0}, {0, 0, 90}, {50, 50, 50}});
    DrawScene(LoadPicture("pic.bmp"));
    ASSERT_TRUE(SavePresentedScreen("first.png"));
    // The tick is compared as well: in the headless backend it has to start afresh and follow the
    // same calls to the same value, whatever the real time spent.
    const int tick = MillisecondTick();
    PlatformShutdown();
    // Starting again with the same config brings back the same random seed. The directory stays
    // until TearDown, so pic.bmp can be loaded again.
    ASSERT_TRUE(PlatformStart(config));
    DrawScene(LoadPicture("pic.bmp"));
    ASSERT_TRUE(SavePresentedScreen("second.png"));
    EXPECT_EQ(MillisecondTick(), tick);
    const std::string first = FileBytes("first.png");
    // A PNG begins with an eight-byte signature whose bytes 1 to 3 spell PNG. Checking the size
    // first also keeps the comparison below from passing on two empty strings.
    ASSERT_GT(first.size(), 8u);
    EXPECT_EQ(first.substr(1, 3), "PNG");
    EXPECT_EQ(first, FileBytes("second.png"));
    EXPECT_FALSE(SavePresentedScreen("no/such/folder/shot.png"));
}

TEST(ScreenshotFileName, IsTimestampedAndNumberedWithinOneSecond)
{
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so month 11 appears as 12 in the name.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 3;
    when.tm_hour = 7;
    when.tm_min = 5;
    when.tm_sec = 9;
    EXPECT_EQ(ScreenshotFileName(when, 1), "tessaroon-20261203-070509.png");
    // Number 1 adds nothing to the name; the suffix begins with 2.
    EXPECT_EQ(ScreenshotFileName(when, 2), "tessaroon-20261203-070509-2.png");
}

TEST_F(LifetimeTest, ScreenshotsGoIntoTheirFolderMadeOnDemandAndNeverOverwrite)
{
    ClearScreen();
    PresentScreen();
    std::string error;
    // Neither folder exists yet, so both levels have to be made. If the two saves fall within one
    // second, only the number keeps their names apart.
    const std::string first = SaveScreenshotInto("shots/deeper", error);
    const std::string second = SaveScreenshotInto("shots/deeper", error);
    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second);
    EXPECT_EQ(FileBytes(first).substr(1, 3), "PNG");
    EXPECT_EQ(FileBytes(second).substr(1, 3), "PNG");

    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next line tries to make a folder beneath it.
    std::ofstream("blocker") << "a file where the folder should be";
    EXPECT_EQ(SaveScreenshotInto("blocker/shots", error), "");
    EXPECT_NE(error.find("blocker/shots"), std::string::npos) << error;
}

TEST_F(LifetimeTest, ClearScreenBlanksTheBackBufferOnly)
{
    DrawFilledTriangle(0, 0, 50, 0, 0, 50, 0xFFFFFF);
    PresentScreen();
    ClearScreen();
    int r = 0, g = 0, b = 0;
    EXPECT_TRUE(PresentedPixel(2, 2, r, g, b));
    EXPECT_EQ(r, 255) << "the presented frame stays until the next present";
    PresentScreen();
    EXPECT_TRUE(PresentedPixel(2, 2, r, g, b));
    EXPECT_EQ(r, 0);
}

// The window backend needs a display; the suite runs it under Xvfb when one is there.
TEST(WindowBackend, OpensDrawsPresentsAndReadsBack)
{
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    PlatformConfig config;
    config.backend = PlatformBackend::Window;
    ASSERT_TRUE(PlatformStart(config));
    EXPECT_FALSE(PlatformIsHeadless());
    EXPECT_TRUE(PumpMessages());
    ClearScreen();
    DrawFilledTriangle(0, 0, 100, 0, 0, 100, MakeColour(0, 255, 0));
    PresentScreen();
    int r = 0, g = 0, b = 0;
    // The triangle's long side is x + y = 100: (5, 5) sums to 10 and lies inside, (90, 90) sums to
    // 180 and stays black.
    EXPECT_TRUE(PresentedPixel(5, 5, r, g, b));
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 255, 0}));
    EXPECT_TRUE(PresentedPixel(90, 90, r, g, b));
    EXPECT_EQ(g, 0);
    const int before = MillisecondTick();
    SleepMs(20);
    // One millisecond of slack is left for the clock and the sleep not agreeing exactly.
    EXPECT_GE(MillisecondTick() - before, 19);
    EXPECT_TRUE(PumpMessages());
    PlatformShutdown();
}

} // namespace

TEST_F(LifetimeTest, ResourceCountsFollowLoadsDrawsAndReleases)
{
    WriteBmp24("red.bmp", 8, 4, std::vector<Rgb>(32, Rgb{200, 0, 0}));
    WriteWav("beep.wav", 50);
    const PlatformResourceCounts empty = CountPlatformResources();
    EXPECT_EQ(empty.pictureHandles, 0);
    EXPECT_EQ(empty.sounds, 0);

    const std::vector<int> cells = LoadPictureCells("red.bmp", 2, 2, 1, 4, 4);
    const int sound = LoadSound("beep.wav", 2);
    ASSERT_EQ(cells.size(), 2u);
    // Only the first cell is drawn, and the counts below expect a texture for that one alone: 4 x
    // 4 pixels of 4 bytes, 64 bytes.
    DrawPicture(0, 0, cells[0], false);
    PlatformResourceCounts counts = CountPlatformResources();
    EXPECT_EQ(counts.pictureHandles, 2);
    EXPECT_EQ(counts.pictureSources, 1) << "cells share their source";
    EXPECT_EQ(counts.textures, 1) << "one look of the cell drawn";
    EXPECT_EQ(counts.textureBytes, 4u * 4u * 4u);
    EXPECT_EQ(counts.textTextures, 0);
    DrawText(0, 0, "Tessaroon", 0xffffff, 0);
    DrawText(0, 20, "Tessaroon", 0xffffff, 0);
    counts = CountPlatformResources();
    EXPECT_EQ(counts.textTextures, 1) << "the same string drawn again comes from the cache";
    // The bound is 64 bytes for the cell plus 144 for the nine letters, 208 in all. The exact size
    // of the text is left open.
    EXPECT_GT(counts.textureBytes, 4u * 4u * 4u + 9u * 4u * 4u);
    EXPECT_EQ(counts.sounds, 1);
    EXPECT_GT(counts.mixerChannels, 0);

    ReleasePicture(cells[0]);
    counts = CountPlatformResources();
    EXPECT_EQ(counts.pictureHandles, 1);
    EXPECT_EQ(counts.pictureSources, 1) << "still shown by the other cell";
    EXPECT_EQ(counts.textures, 0) << "the released cell's look goes with it";
    // With the last cell gone nothing refers to the source any more, so its count has to drop to 0
    // too.
    ReleasePicture(cells[1]);
    ReleaseSound(sound);
    counts = CountPlatformResources();
    EXPECT_EQ(counts.pictureHandles, 0);
    EXPECT_EQ(counts.pictureSources, 0);
    EXPECT_EQ(counts.textures, 0);
    EXPECT_EQ(counts.sounds, 0);
}
