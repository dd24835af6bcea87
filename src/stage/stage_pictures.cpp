// Stage pictures. Title-card pictures hold one row per stage, stacked from
// the top; the background scrolls slower than the map by the ratio of its
// extra size to the map's scroll range.
#include "stage/stage_pictures.h"

#include <string>

#include "platform/platform.h"
#include "stage/stage_loading.h"
#include "world/map.h"

int StageTitleCards[TitleCardCount] = {-1, -1, -1};

namespace {

struct CardStrip {
    const char* path;
    int height;
};
// In TitleCard order.
constexpr CardStrip CardStrips[TitleCardCount] = {
    {"graphic/system/StageNumber.bmp", 64},
    {"graphic/system/catchCopy.bmp", 64},
    {"graphic/system/.bmp", 96},
};

int CutStrip(const CardStrip& strip, int stage)
{
    const int whole = LoadPicture(strip.path);
    int width = 0;
    int height = 0;
    PictureSize(whole, width, height);
    const int card = DerivePicture(0, stage * strip.height, width, strip.height, whole);
    ReleasePicture(whole);
    return card;
}

double ParallaxFactor(int pictureSize, int screenSize, int maxScroll)
{
    // A stage that does not scroll on an axis keeps its background still there.
    if (pictureSize <= screenSize || maxScroll == 0) return 0.0;
    return static_cast<double>(pictureSize - screenSize) / maxScroll;
}

} // namespace

void LoadTitleCards(int stage)
{
    for (int i = 0; i < TitleCardCount; ++i) {
        ReleasePicture(StageTitleCards[i]);
        StageTitleCards[i] = CutStrip(CardStrips[i], stage);
    }
}

void LoadMapChips(int stage)
{
    const std::string path = "graphic/stage/stage" + std::to_string(stage) + "_mapchip" + ".bmp";
    const int whole = LoadPicture(path);
    int width = 0;
    int height = 0;
    PictureSize(whole, width, height);
    ReleasePicture(whole);
    const int columns = width / TileSize;
    const int rows = height / TileSize;
    if (columns <= 0 || rows <= 0) return;
    for (int handle : LoadPictureCells(path, columns * rows, columns, rows, TileSize, TileSize)) {
        Stage.mapChipHandles.push_back(handle);
    }
}

void LoadBackground(int stage)
{
    ReleasePicture(Stage.backgroundHandle);
    Stage.backgroundHandle = LoadPicture("graphic/stage/Bg/stage" + std::to_string(stage) + ".jpg");
    int width = 0;
    int height = 0;
    PictureSize(Stage.backgroundHandle, width, height);
    Stage.parallaxX = ParallaxFactor(width, ScreenWidth, Stage.maxScrollX);
    Stage.parallaxY = ParallaxFactor(height, ScreenHeight, Stage.maxScrollY);
}
