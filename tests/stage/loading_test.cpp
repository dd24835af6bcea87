// Start-up loading (stage count, actor graphics with their masks and sound
// indexes) and the per-stage loading (title cards, map chips, background,
// bonuses, objects, the player's maximum life).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/bonuses.h"
#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "actors/stage_objects.h"
#include "core/game_state.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/action_resources.h"
#include "stage/stage_loading.h"
#include "support/bmp_writer.h"
#include "support/stage_test.h"
#include "world/map.h"

namespace {

using LoadingTest = StageTest;

// A picture of `columns` x `rows` cells of cellWidth x cellHeight, each with a
// filled block at (2 + cell, 3) of 6 x 5 on black.
void WriteMaskGrid(const std::string& path, int columns, int rows, int cellWidth, int cellHeight)
{
    // The block moves one pixel right with each cell, so a box tells which cell it was measured
    // from: cell 0 gives 2 to 8 across, cell 1 gives 3 to 9, and cell 3 of a 3 x 2 grid gives 5 to
    // 11. A failed ASSERT here returns only from this helper; the calling test carries on without
    // the picture.
    ASSERT_TRUE(WriteBmp(path, columns * cellWidth, rows * cellHeight, [=](int x, int y) {
        const int cell = (y / cellHeight) * columns + x / cellWidth;
        const int cx = x % cellWidth;
        const int cy = y % cellHeight;
        return cx >= 2 + cell && cx < 8 + cell && cy >= 3 && cy < 8 ? Rgb{0, 200, 0} : Rgb{0, 0, 0};
    }));
}

// For pictures of which the tests check only the size or the number of frames; the one grey has no
// meaning.
void WriteSolid(const std::string& path, int width, int height)
{
    ASSERT_TRUE(WriteBmp(path, width, height, [](int, int) { return Rgb{90, 90, 90}; }));
}

TEST_F(LoadingTest, TheStageCountStopsAtTheFirstMissingStageFile)
{
    std::filesystem::create_directories("data");
    // Stage 6 is left out and stage 7 is present, so counting the files would give 7 while
    // counting up to the gap gives 6. The one-letter contents are no stage definitions; the count
    // needs only that the files exist.
    for (int stage : {0, 1, 2, 3, 4, 5, 7}) std::ofstream(StageFilePath(stage)) << "x";
    EXPECT_FALSE(LoadActionResources());  // stages to play, but no player
    EXPECT_EQ(StageCount, 6);
    EXPECT_NE(ActionResourceError.find("data/ActPlayer.dat"), std::string::npos);
    EXPECT_EQ(ActionState, StageStart);  // the new-game reset ran first
}

TEST_F(LoadingTest, WithoutStagesMissingActorFilesAreNoError)
{
    // No file is written first, so there is no stage to play and the absent player file is
    // accepted. The test above has stages, and there the same absence makes loading fail.
    EXPECT_TRUE(LoadActionResources());
    EXPECT_EQ(StageCount, 0);
    EXPECT_TRUE(PlayerDef.motions.empty());
    EXPECT_TRUE(EnemyDefs.empty());
}

TEST_F(LoadingTest, ABrokenActorFileIsReportedByName)
{
    std::filesystem::create_directories("data");
    // The file breaks off after one byte. No stage exists here either, so an actor file that is
    // present but unreadable fails the load even where a missing one would pass.
    std::ofstream("data/ActEnemy.dat") << "\x05";
    EXPECT_FALSE(LoadActionResources());
    EXPECT_NE(ActionResourceError.find("data/ActEnemy.dat"), std::string::npos);
}

TEST_F(LoadingTest, ActorGraphicsGetTheirSizesOffsetsBoxesAndSounds)
{
    // Base box 64 x 60 with a body rectangle; motion 0 has 40 x 50 frames, a
    // hit and an attack mask; motion 1 has a weak mask and no attack mask.
    ASSERT_TRUE(WriteBmp("graphic/hero/syogai.bmp", 64, 60, [](int x, int y) {
        // The rectangle stops short of the right edge but runs down to the last row, so that
        // measuring meets both an inner edge and the picture's border.
        return x >= 10 && x < 50 && y >= 4 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    }));
    WriteSolid("graphic/hero/run.bmp", 80, 50);
    WriteMaskGrid("graphic/hero/run_atari.bmp", 2, 1, 40, 50);
    WriteMaskGrid("graphic/hero/run_atack.bmp", 2, 1, 40, 50);
    WriteSolid("graphic/hero/duck.bmp", 64, 30);
    WriteMaskGrid("graphic/hero/duck_atari.bmp", 1, 1, 64, 30);
    ASSERT_TRUE(WriteBmp("graphic/hero/duck_weak.bmp", 64, 30, [](int x, int) {
        return x >= 20 ? Rgb{9, 9, 9} : Rgb{0, 0, 0};
    }));
    // Sounds are registered by folder and name without extension; the "jump.mp3" of motion 0 has
    // to find this entry, while "nothing" has none.
    Resources.names["sound/jump"] = 4;

    ActorFile file;
    file.actors.resize(1);
    file.pictures.resize(1);
    ActorDef& actor = file.actors[0];
    actor.life = 30;
    actor.motions.resize(2);
    actor.motions[0].frameTimes = {2, 2};
    actor.motions[0].moveSteps = {{}, {}};
    // The 99s are placeholders that loading has to overwrite, with the index found or with -1, so
    // a sound left unresolved shows up as 99.
    actor.motions[0].sounds = {{99, 0}, {99, 1}};
    actor.motions[1].frameTimes = {1};
    actor.motions[1].moveSteps = {{}};
    file.pictures[0].folder = "graphic/hero";
    // The numbers are columns, rows and frames: 80 x 50 pixels in 2 x 1 cells make two frames of
    // 40 x 50.
    file.pictures[0].motionPictures = {{"graphic/hero/run.bmp", 2, 1, 2, {"jump.mp3", "nothing"}},
                                       {"graphic/hero/duck.bmp", 1, 1, 1, {}}};
    std::string error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActEnemy.dat", file, error)) << error;

    std::vector<ActorDef> actors;
    std::vector<ActorMaskPictures> masks;
    ASSERT_TRUE(LoadActorGraphics(false, actors, masks, error)) << error;
    ASSERT_EQ(actors.size(), 1u);
    ASSERT_EQ(masks.size(), 1u);
    // A reference, not a copy: the boxes measured further down are written into actors[0] and have
    // to be visible through it.
    const ActorDef& loaded = actors[0];
    EXPECT_EQ(loaded.baseWidth, 64);
    EXPECT_EQ(loaded.baseHeight, 60);
    EXPECT_EQ(loaded.halfWidth, 32);
    EXPECT_EQ(loaded.halfHeight, 30);
    // The boxes come once the mask pictures have decoded and are measured.
    MeasureActorMasks(actors[0], masks[0]);
    // Right and bottom are the first empty pixel after the shape, held to the last pixel of the
    // picture. The white columns 10 to 49 end at 50, but the rows 4 to 59 reach the border of the
    // 60-pixel height and end at 59.
    EXPECT_EQ(loaded.bodyBox, (Rectangle{10, 4, 50, 59}));

    const MotionDef& run = loaded.motions[0];
    EXPECT_EQ(run.frameHandles.size(), 2u);
    // Offsets place a frame inside the 64 x 60 base box: (64 - 40) / 2 = 12 across and 60 - 50 =
    // 10 down.
    EXPECT_EQ(run.frameOffsetX, 12);  // narrower: centred
    EXPECT_EQ(run.frameOffsetY, 10);  // shorter: on the bottom
    EXPECT_EQ(run.hitBoxes, (std::vector<Rectangle>{{2, 3, 8, 8}, {3, 3, 9, 8}}));
    // Motion 0 has no "_weak" picture, so its weak boxes are taken from the hit mask.
    EXPECT_EQ(run.weakBoxes, run.hitBoxes);
    EXPECT_EQ(run.attackBoxes, run.hitBoxes);
    EXPECT_EQ(run.sounds[0].soundIndex, 4);
    EXPECT_EQ(run.sounds[1].soundIndex, -1);

    const MotionDef& duck = loaded.motions[1];
    EXPECT_EQ(duck.frameOffsetX, 0);
    EXPECT_EQ(duck.frameOffsetY, 30);
    // This motion has its own weak mask, which wins over the hit mask. Its filled part touches the
    // right and bottom borders, so the box ends at 63 and 29.
    EXPECT_EQ(duck.weakBoxes, (std::vector<Rectangle>{{20, 0, 63, 29}}));
    EXPECT_TRUE(duck.attackBoxes.empty());
}

// Start-up asks for the masks; the boxes of the player (the player file's
// last actor) and of the enemies are measured once, when first needed.
TEST_F(LoadingTest, ThePlayersAndEnemiesBoxesAreMeasuredOnceWhenFirstNeeded)
{
    // Each actor gets a different left edge for its body, which later shows whose mask was
    // measured.
    const auto writeActor = [](const std::string& folder, int bodyLeft, ActorFile& file) {
        ASSERT_TRUE(WriteBmp(folder + "/syogai.bmp", 32, 32, [bodyLeft](int x, int y) {
            return x >= bodyLeft && y >= 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        }));
        WriteSolid(folder + "/stand.bmp", 32, 32);
        WriteMaskGrid(folder + "/stand_atari.bmp", 1, 1, 32, 32);
        ActorDef actor;
        actor.motions.resize(1);
        actor.motions[0].frameTimes = {1};
        actor.motions[0].moveSteps = {{}};
        file.actors.push_back(actor);
        file.pictures.push_back(ActorPictureDef{{{folder + "/stand.bmp", 1, 1, 1, {}}}, folder});
    };
    ActorFile players, enemies;
    // The order matters: the last actor in the file becomes the player, so the body box must start
    // at the hero's 5 and not at the stranger's 1.
    writeActor("graphic/stranger", 1, players);
    writeActor("graphic/hero", 5, players);
    writeActor("graphic/wolf", 9, enemies);
    std::string error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActPlayer.dat", players, error)) << error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActEnemy.dat", enemies, error)) << error;

    ASSERT_TRUE(LoadActionResources()) << ActionResourceError;
    MeasureActorBoxes();
    ASSERT_EQ(PlayerDef.motions.size(), 1u);
    ASSERT_EQ(EnemyDefs.size(), 1u);
    EXPECT_EQ(PlayerDef.bodyBox, (Rectangle{5, 2, 31, 31}));
    EXPECT_EQ(EnemyDefs[0].bodyBox, (Rectangle{9, 2, 31, 31}));
    const std::vector<Rectangle> standing = {{2, 3, 8, 8}};
    EXPECT_EQ(PlayerDef.motions[0].hitBoxes, standing);
    EXPECT_EQ(EnemyDefs[0].motions[0].weakBoxes, standing);
    // Measured once: what the game does to its definitions afterwards stays.
    PlayerDef.bodyBox = Rectangle{};
    // Measuring again would bring back the box from 5, 2 to 31, 31; the emptied box has to survive
    // the second call.
    MeasureActorBoxes();
    EXPECT_EQ(PlayerDef.bodyBox, Rectangle{});
}

TEST_F(LoadingTest, EffectAndObjectKindsGetTheirFramesSizesBoxesAndSounds)
{
    WriteSolid("graphic/effect/spark.bmp", 60, 40);  // 3 x 2 cells of 20 x 20
    WriteMaskGrid("graphic/effect/spark_atari.bmp", 3, 2, 20, 20);
    WriteSolid("graphic/gimmick/lift.bmp", 96, 17);
    WriteMaskGrid("graphic/gimmick/lift_syogai.bmp", 1, 1, 96, 17);
    Resources.names["sound/spark"] = 2;
    EffectFile effects;
    effects.kinds.resize(1);
    // Four frames are used of the six cells, so four handles and four boxes are expected. The
    // fourth frame is cell 3, which starts the second row.
    effects.pictures = {{"graphic/effect/spark.bmp", "spark.mp3", "missing.mp3", 3, 2, 4}};
    GimmickFile gimmicks;
    gimmicks.kinds.resize(1);
    gimmicks.pictures = {{"graphic/gimmick/lift.bmp", ""}};
    GimmickMoveFile moves;
    moves.patterns.resize(2);
    std::string error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActEffect.dat", effects, error)) << error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActGimmick.dat", gimmicks, error)) << error;
    ASSERT_TRUE(WriteDefinitionFile("data/ActGimmickMove.dat", moves, error)) << error;

    EXPECT_TRUE(LoadActionResources()) << ActionResourceError;
    ASSERT_EQ(EffectKinds.size(), 1u);
    const EffectDef& spark = EffectKinds[0];
    EXPECT_EQ(spark.frameHandles.size(), 4u);
    EXPECT_EQ(spark.frameWidth, 20);
    EXPECT_EQ(spark.frameHeight, 20);
    EXPECT_EQ(spark.halfWidth, 10);
    EXPECT_EQ(spark.soundIndex, 2);
    EXPECT_EQ(spark.loopSoundIndex, -1);
    ASSERT_EQ(spark.hitBoxes.size(), 4u);
    EXPECT_EQ(spark.hitBoxes[3], (Rectangle{5, 3, 11, 8}));  // the second row's first cell
    ASSERT_EQ(GimmickKinds.size(), 1u);
    EXPECT_EQ(GimmickKinds[0].halfWidth, 48);
    // Integer division: the height of 17 halves to 8.
    EXPECT_EQ(GimmickKinds[0].halfHeight, 8);
    EXPECT_EQ(GimmickKinds[0].obstacleBox, (Rectangle{2, 3, 8, 8}));
    EXPECT_EQ(GimmickKinds[0].damageBox, Rectangle{});  // no "_atari" mask: harmless
    EXPECT_EQ(GimmickMoves.size(), 2u);
}

class StageLoadingTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Card pictures: row s of each strip height has the colour 10 * s + 1.
        for (auto [path, height] : {std::pair{"graphic/system/StageNumber.bmp", 64},
                                    std::pair{"graphic/system/catchCopy.bmp", 64},
                                    std::pair{"graphic/system/.bmp", 96}}) {
            // A plain copy for the lambda, since C++17 does not let a lambda capture a structured
            // binding.
            const int strip = height;
            ASSERT_TRUE(WriteBmp(path, 200, strip * 6, [strip](int, int y) {
                return Rgb{static_cast<uint8_t>(10 * (y / strip) + 1), 0, 0};
            }));
        }
        for (int stage : {2, 3}) {
            StageDef def;
            // At 32 pixels a chip the layer is 1920 pixels wide, which leaves 1280 to scroll past
            // a 640-pixel view.
            def.mainLayer = def.backLayer = def.frontLayer = EmptyLayer(60, 15);
            def.maxScrollX = 1280;
            def.maxScrollY = 0;
            def.checkpoints = {{64, 64}};
            // The last two numbers are the object's cell: 5 * 32 = 160 and 7 * 32 = 224 are the
            // pixels expected after loading. The 1 is its orientation.
            def.objectPlacements = {ObjectPlacement{0, 1, 0, 0, 0, 0, 5, 7}};
            std::string error;
            ASSERT_TRUE(WriteDefinitionFile(StageFilePath(stage), def, error)) << error;
            WriteSolid("graphic/stage/stage" + std::to_string(stage) + "_mapchip.bmp", 64, 96);
        }
        // Only stage 2 gets a background, so that loading stage 3 shows the case without one.
        WriteSolid("graphic/stage/Bg/stage2.jpg", 1920, 600);
    }
    int CardColour(int card)
    {
        // The card has to be drawn and presented before its pixel can be read back. The shift
        // leaves the red part, the only one the strips set.
        DrawAndPresent([card] { DrawPicture(0, 0, StageTitleCards[card], false); });
        return static_cast<int>(PixelColour(5, 5) >> 16);
    }
};

TEST_F(StageLoadingTest, LoadsTheStageItsPicturesBonusesObjectsAndMaximumLife)
{
    StageIndex = 2;
    // Leftovers of an earlier stage: the checkpoint, the player's position and the scroll must all
    // be back at 0 after loading.
    CurrentCheckpoint = 3;
    GamePlayer.actor.x = 700;
    ScrollX = 90;
    StageStartLoading();
    EXPECT_EQ(CurrentStage, 2);
    EXPECT_EQ(Stage.maxScrollX, 1280);
    // The 64 x 96 chip picture cuts into 2 x 3 chips of 32 x 32.
    EXPECT_EQ(Stage.mapChipHandles.size(), 6u);
    EXPECT_EQ(Stage.musicHandles.size(), 2u);
    EXPECT_DOUBLE_EQ(Stage.parallaxX, 1.0);  // (1920 - 640) / 1280
    EXPECT_DOUBLE_EQ(Stage.parallaxY, 0.0);  // no vertical scroll
    EXPECT_EQ(ClearBonus, 2000);
    EXPECT_EQ(NoDamageBonus, 2500);
    EXPECT_EQ(TimeBonus, 2500);
    EXPECT_EQ(PlayerDef.life, 40);
    EXPECT_EQ(CurrentCheckpoint, 0);
    EXPECT_EQ(GamePlayer.actor.x, 0);
    EXPECT_EQ(ScrollX, 0);
    ASSERT_EQ(Gimmicks.size(), 1u);
    EXPECT_EQ(Gimmicks[0].x, 160);
    EXPECT_EQ(Gimmicks[0].y, 224);
    EXPECT_EQ(Gimmicks[0].orientation, 1);
    // Stage 2 takes strip 2 of each card picture, whose red is 10 * 2 + 1 = 21.
    EXPECT_EQ(CardColour(CardStageNumber), 21);
    EXPECT_EQ(CardColour(CardCatchCopy), 21);
    EXPECT_EQ(CardColour(CardName), 21);
}

TEST_F(StageLoadingTest, TheNextStageReplacesTheLastOne)
{
    // Set before loading, because the bonuses are divided while the stage loads: 5000 / 4 = 1250.
    DifficultyDivisor = 4;
    StageIndex = 2;
    StageStartLoading();
    // A copy, since the second load replaces the vector in Stage. The size query below also relies
    // on the released number not being given to one of the new chips.
    const std::vector<int> oldChips = Stage.mapChipHandles;
    StageIndex = 3;
    StageStartLoading();
    int w = 0, h = 0;
    EXPECT_FALSE(PictureSize(oldChips[0], w, h));  // released
    EXPECT_EQ(Stage.mapChipHandles.size(), 6u);
    // One object and one checkpoint, not two: loading replaces the lists of stage 2 instead of
    // adding to them.
    EXPECT_EQ(Gimmicks.size(), 1u);
    EXPECT_EQ(Stage.checkpoints.size(), 1u);
    EXPECT_EQ(ClearBonus, 5000 / 4);
    EXPECT_EQ(NoDamageBonus, 1250);
    EXPECT_EQ(CardColour(CardStageNumber), 31);  // rows from y = 192
    EXPECT_EQ(CardColour(CardName), 31);         // rows from y = 288
    EXPECT_EQ(Stage.backgroundHandle, -1);       // stage 3 has none
}

} // namespace
