/*
 * Builds the definitions and pictures of one small stage and writes them under the game directory:
 * a player, a 40 x 15 tile map, a lift with its movement pattern, and empty enemy and effect
 * files. Definitions and pictures are joined only by path and frame count, so a change to one
 * usually needs the same change in the other. FixtureStageDef returns the map as a value, which
 * lets another fixture alter it and write its own stage file over this one.
 */
#include "support/fixture_stage.h"

#include <vector>

#include "actors/player.h"
#include "core/input.h"
#include "defs/actor_defs.h"
#include "defs/definition_file.h"
#include "defs/effect_defs.h"
#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "defs/stage_def.h"
#include "support/bmp_writer.h"
#include "support/fixture_game.h"

namespace {

using Layout = FixtureStageLayout;

constexpr int Columns = 40;
constexpr int Rows = 15;
constexpr Rgb Black{0, 0, 0};

// A figure facing left: a blue body, a skin-coloured head and a red scarf on
// its left side, so a mirrored drawing is easy to tell apart.
Rgb Figure(int x, int y)
{
    // The figure fills x 6 to 25 from y 8 down, the same area as the box in pose_atari.bmp. The
    // scarf takes the first four of those columns, down to y 25.
    if (x < 6 || x >= 26 || y < 8) return Black;
    if (y < 26) return x < 10 ? Rgb{220, 40, 40} : Rgb{250, 200, 160};
    return Rgb{40, 80, 220};
}

bool WritePlayerPictures(const std::string& dir)
{
    const std::string p = dir + "/graphic/player/";
    const auto box = [](int left, int top, int right, int bottom) {
        return [=](int x, int y) { return x >= left && x < right && y >= top && y < bottom ? Rgb{255, 255, 255} : Black; };
    };
    // The base mask is 24 pixels wide, two more on each side than the 20-pixel body mask.
    bool ok = WriteBmp(p + "syogai.bmp", 32, 64, box(4, 8, 28, 64));
    ok = ok && WriteBmp(p + "pose.bmp", 32, 64, Figure);
    ok = ok && WriteBmp(p + "pose_atari.bmp", 32, 64, box(6, 8, 26, 64));
    // The attack: three 64 x 64 frames; a yellow blade to the left in frames 1 and 2.
    ok = ok && WriteBmp(p + "attack.bmp", 192, 64, [](int x, int y) {
        const int frame = x / 64;
        const int cx = x % 64;
        if (frame > 0 && cx < 20 && y >= 30 && y < 36) return Rgb{255, 230, 40};
        // The 32-pixel figure is centred in a 64-pixel cell by shifting it 16. Its visible columns
        // 6 to 25 land on 22 to 41, which is where the body mask of the attack below gets its
        // bounds.
        return cx >= 16 && cx < 48 ? Figure(cx - 16, y) : Black;
    });
    ok = ok && WriteBmp(p + "attack_atari.bmp", 192, 64, [](int x, int y) {
        const int cx = x % 64;
        return cx >= 22 && cx < 42 && y >= 8 ? Rgb{255, 255, 255} : Black;
    });
    ok = ok && WriteBmp(p + "attack_atack.bmp", 192, 64, [](int x, int y) {
        // Starting at x = 64 leaves frame 0 blank, so the first frame of the swing marks nothing.
        // In the other two the area reaches two rows above and below the drawn blade, y 28 to 37
        // against 30 to 35.
        return x >= 64 && x % 64 < 20 && y >= 28 && y < 38 ? Rgb{255, 255, 255} : Black;
    });
    return ok;
}

MotionDef Motion(int frames, int frameTime, int flags)
{
    MotionDef m;
    // Both lists get one entry per frame, so a frame index is valid in either.
    m.frameTimes.assign(static_cast<size_t>(frames), frameTime);
    m.moveSteps.assign(static_cast<size_t>(frames), MoveStep{});
    m.motionFlags = flags;
    return m;
}

bool WritePlayer(const std::string& dir)
{
    constexpr int Steer = MotionTakesHorizontal | MotionTakesTurning;
    ActorFile file;
    file.actors.resize(1);
    file.pictures.resize(1);
    ActorDef& player = file.actors[0];
    player.enemySide = 0;
    player.life = 30;
    ActorPictureDef& pictures = file.pictures[0];
    pictures.folder = "graphic/player";
    const MotionPictureDef pose{"graphic/player/pose.bmp", 1, 1, 1, {}};
    // Fills every slot with a plain one-frame pose before the special ones are set, so that the
    // fixed indices below exist. Motions and pictures grow together and share the same index.
    for (int n = 0; n < PlayerMotionLimit; ++n) {
        player.motions.push_back(Motion(1, 8, 0));
        pictures.motionPictures.push_back(pose);
    }
    player.motions[MotionStanding].motionFlags = Steer;
    player.motions[MotionAirborne].motionFlags = Steer;
    // 3: the jump, from standing, on the jump button.
    MotionDef& jump = player.motions[3];
    // Assigning the whole motion discards what the slot held, so it has to come before the single
    // fields are set. The same goes for the attack and hurt motions.
    jump = Motion(1, 1, Steer);
    jump.moveSteps[0].jump = 21;
    jump.inputButton = LogicalJump;
    jump.inputState = ButtonPressed;
    // A bit mask with one bit per motion number; only the bit for standing is set.
    jump.allowedFrom = 1 << MotionStanding;
    // 5: the attack, from standing, on the attack button.
    MotionDef& attack = player.motions[MotionOneShot];
    // Three frames of 4 each, 12 in all, to match the three cells of attack.bmp.
    attack = Motion(3, 4, MotionStiff);
    attack.attackPower = 5;
    attack.inputButton = LogicalAttack;
    attack.inputState = ButtonPressed;
    attack.allowedFrom = 1 << MotionStanding;
    pictures.motionPictures[MotionOneShot] = {"graphic/player/attack.bmp", 3, 1, 3, {}};
    // 7: hurt, knocked back until landing.
    player.motions[MotionHurt] = Motion(1, 8, MotionStiff);
    player.motions[MotionHurt].moveSteps[0].speed = -3;
    std::string error;
    return WriteDefinitionFile(dir + "/data/ActPlayer.dat", file, error);
}

} // namespace

StageDef FixtureStageDef()
{
    StageDef stage;
    // Layers are indexed by column first and row second; 0 is an empty tile.
    stage.mainLayer.assign(Columns, std::vector<int32_t>(Rows, 0));
    stage.backLayer = stage.mainLayer;
    stage.frontLayer = stage.mainLayer;
    for (int column = 0; column < Columns; ++column) {
        const int x = column * 32;
        // Skips columns 14 to 21, since 448 / 32 is 14 and 704 / 32 is 22. Elsewhere the ground
        // fills rows 12 to 14.
        if (x >= Layout::pitLeft && x < Layout::pitRight) continue;
        for (int row = Layout::floorTop / 32; row < Rows; ++row) stage.mainLayer[column][row] = 1;
    }
    // Scatters tiles on every third column for something to see behind the play. Column 3 gets row
    // 7, column 6 row 6 and column 9 row 5; the rows stay within 4 to 7, above the floor.
    for (int column = 0; column < Columns; column += 3) stage.backLayer[column][4 + column % 4] = 2;
    // One entry for the empty tile and one for ground tile 1, whose box covers the full 32 x 32.
    stage.tileCollision = {TileCollisionEntry{}, TileCollisionEntry{0, 0, 32, 32, 0.0}};
    // The map is 1280 x 480 pixels, so it scrolls 640 pixels sideways and, with 480 - 480 = 0, not
    // at all vertically.
    stage.maxScrollX = Columns * 32 - 640;
    stage.maxScrollY = Rows * 32 - 480;
    stage.mapWidth = Columns * 32;
    stage.mapHeight = Rows * 32;
    // 1280 - 32 = 1248, the map's width less the player's.
    stage.playerLimitX = Columns * 32 - 32;
    stage.playerLimitY = Rows * 32;
    stage.readyCentreX = 320;
    stage.readyCentreY = 240;
    stage.checkpoints = {{Layout::checkpointX, Layout::checkpointY}};
    stage.clearCondition = 1;  // no bosses: the stage goes on
    // The lift is placed in tiles, column 14 and row 10, so its layout position must be a multiple
    // of 32 to survive the division.
    stage.objectPlacements = {ObjectPlacement{0, 0, 0, 0, 0, 0, Layout::liftX / 32, Layout::liftY / 32}};
    return stage;
}

namespace {

bool WriteStage(const std::string& dir)
{
    std::string error;
    return WriteDefinitionFile(dir + "/data/ActStage0.dat", FixtureStageDef(), error);
}

bool WriteLift(const std::string& dir)
{
    GimmickFile kinds;
    kinds.kinds.resize(1);
    kinds.pictures = {{"graphic/gimmick/lift.bmp", ""}};
    GimmickMoveFile moves;
    GimmickMoveDef pattern;
    // Two pixels per frame for 120 frames moves the lift 240 pixels right, then the second step
    // brings it back. Its left edge goes from 448 to 688 and its right edge from 544 to 784, past
    // the pit's far side at 704, so a rider can step off. A different liftStep changes that reach.
    pattern.stepMoves = {{Layout::liftStep, 0}, {-Layout::liftStep, 0}};
    pattern.stepFrames = {120, 120};
    pattern.stepTypes = {0, 0};
    pattern.endMode = 0;
    pattern.startMode = 1;
    moves.patterns = {pattern};
    const std::string g = dir + "/graphic/gimmick/";
    std::string error;
    // White marks an area in these masks, as in the player's: lift_syogai covers the whole 96 x 16
    // and lift_atari marks nothing.
    return WriteDefinitionFile(dir + "/data/ActGimmick.dat", kinds, error) &&
           WriteDefinitionFile(dir + "/data/ActGimmickMove.dat", moves, error) &&
           WriteBmp(g + "lift.bmp", 96, 16, [](int, int y) { return y < 3 ? Rgb{250, 250, 120} : Rgb{150, 120, 60}; }) &&
           WriteBmp(g + "lift_syogai.bmp", 96, 16, [](int, int) { return Rgb{255, 255, 255}; }) &&
           WriteBmp(g + "lift_atari.bmp", 96, 16, [](int, int) { return Black; });
}

bool WriteStagePictures(const std::string& dir)
{
    const std::string g = dir + "/graphic/";
    // Three 32-pixel tiles in the order of their numbers in the layers: 0 blank, 1 ground with a
    // green top, 2 the back layer's tile.
    bool ok = WriteBmp(g + "stage/stage0_mapchip.bmp", 96, 32, [](int x, int y) {
        if (x < 32) return Black;
        if (x < 64) return y < 4 ? Rgb{90, 200, 70} : Rgb{120, 80, 40};
        return Rgb{70, 70, 110};
    });
    // The background is a bitmap under the stage's picture name: the loader goes by its contents.
    ok = ok && WriteBmp(g + "stage/Bg/stage0.jpg", 960, 480, [](int x, int y) {
        return Rgb{static_cast<uint8_t>(20 + x / 16), static_cast<uint8_t>(40 + y / 8), 140};
    });
    // Leaves the last 8 rows of each band black. Each caller passes its picture's full height, so
    // there is one band per picture.
    const auto band = [](int height, Rgb colour) {
        return [=](int, int y) { return y % height < height - 8 ? colour : Black; };
    };
    ok = ok && WriteBmp(g + "system/StageNumber.bmp", 640, 64, band(64, {240, 240, 240}));
    ok = ok && WriteBmp(g + "system/catchCopy.bmp", 640, 64, band(64, {200, 160, 60}));
    ok = ok && WriteBmp(g + "system/.bmp", 640, 96, band(96, {90, 140, 220}));
    ok = ok && WriteBmp(g + "system/Ready.bmp", 200, 60, [](int, int) { return Rgb{250, 120, 40}; });
    return ok;
}

// A game with stages must have its enemy and effect files, even empty ones.
bool WriteNoEnemiesOrEffects(const std::string& dir)
{
    std::string error;
    return WriteDefinitionFile(dir + "/data/ActEnemy.dat", ActorFile{}, error) &&
           WriteDefinitionFile(dir + "/data/ActEffect.dat", EffectFile{}, error);
}

} // namespace

bool MakeFixtureStage(const std::string& dir)
{
    return WritePlayerPictures(dir) && WritePlayer(dir) && WriteStage(dir) && WriteLift(dir) &&
           WriteStagePictures(dir) && WriteNoEnemiesOrEffects(dir);
}
