/*
 * Turns the fixture stage into a battle by writing a second layer of files over it.
 * MakeFixtureStage has to run first: it leaves empty enemy and effect files and a plain stage
 * file, and the steps here replace all three. Pictures are drawn from small functions of (x, y)
 * and tied to the definitions by their paths. The steps are chained with &&, so the first failure
 * stops the rest and comes back as false.
 */
#include "support/fixture_battle.h"

#include <cstdlib>
#include <vector>

#include "defs/actor_defs.h"
#include "defs/definition_file.h"
#include "defs/effect_defs.h"
#include "defs/stage_def.h"
#include "support/bmp_writer.h"
#include "support/fixture_stage.h"

namespace {

using Battle = FixtureBattleLayout;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr int FloorTop = FixtureStageLayout::floorTop;
constexpr int EffectKindCount = 8;
constexpr int EffectFrames = 4;

// White inside the box and black outside, with right and bottom exclusive: Box(4, 0, 28, 48)
// covers x 4 to 27. The bounds are captured by value because the returned function outlives this
// call.
auto Box(int left, int top, int right, int bottom)
{
    return [=](int x, int y) { return x >= left && x < right && y >= top && y < bottom ? White : Black; };
}

// A round creature with two eyes, facing left: `body` is its colour.
auto Creature(int width, int height, Rgb body)
{
    return [=](int x, int y) {
        const int cx = width / 2;
        // The centre is lowered by an eighth of the height and the vertical radius shortened by
        // the same amount, so the creature's feet meet the picture's bottom edge. For 32 x 48, cy
        // is 30 and ry is 18, so the body spans y 12 to 47.
        const int cy = height / 2 + height / 8;
        const int rx = width / 2 - 2;
        const int ry = height / 2 - height / 8;
        const int dx = x - cx;
        const int dy = y - cy;
        // The ellipse equation multiplied out by both squared radii, which keeps the test in
        // integers and avoids rounding from a division.
        if (dx * dx * ry * ry + dy * dy * rx * rx > rx * rx * ry * ry) return Black;
        // Strict bounds make each eye 5 x 5 pixels. At 32 x 48 they cover y 19 to 23 and x 6 to 10
        // and 14 to 18; sitting left of centre is what makes the creature face left.
        const bool eye = y > cy - ry / 2 - 3 && y < cy - ry / 2 + 3 &&
                         (std::abs(x - width / 4) < 3 || std::abs(x - width / 2) < 3);
        return eye ? White : body;
    };
}

// One enemy kind standing in a single one-frame motion, boxes drawn as masks.
bool WriteEnemyKind(const std::string& dir, const std::string& name, int width, int height, Rgb body,
                    ActorDef& kind, ActorPictureDef& pictures)
{
    const std::string folder = "graphic/enemy/" + name;
    const std::string stand = folder + "/stand.bmp";
    // Frame times, move steps and the picture's frame count must agree, here one of each.
    MotionDef motion;
    motion.frameTimes = {8};
    motion.moveSteps = {MoveStep{}};
    kind.enemySide = 1;
    kind.motions = {motion};
    pictures.folder = folder;
    pictures.motionPictures = {MotionPictureDef{stand, 1, 1, 1, {}}};
    const std::string base = dir + "/" + folder;
    // The definitions name stand.bmp alone; the two masks lie beside it in the same folder. The
    // syogai mask takes the full height while the atari mask leaves out the top 8 rows.
    return WriteBmp(base + "/syogai.bmp", width, height, Box(4, 0, width - 4, height)) &&
           WriteBmp(base + "/stand.bmp", width, height, Creature(width, height, body)) &&
           WriteBmp(base + "/stand_atari.bmp", width, height, Box(4, 8, width - 4, height));
}

bool WriteEnemies(const std::string& dir)
{
    ActorFile file;
    // Both lists are sized before references are taken into them. Growing either one later in this
    // function would leave those references dangling.
    file.actors.resize(2);
    file.pictures.resize(2);
    ActorDef& grunt = file.actors[Battle::gruntKind];
    ActorDef& boss = file.actors[Battle::bossKind];
    bool ok = WriteEnemyKind(dir, "grunt", Battle::gruntWidth, Battle::gruntHeight, {150, 60, 200}, grunt,
                             file.pictures[Battle::gruntKind]);
    ok = ok && WriteEnemyKind(dir, "boss", Battle::bossWidth, Battle::bossHeight, {220, 50, 40}, boss,
                              file.pictures[Battle::bossKind]);
    // WriteEnemyKind fills in side, motions and pictures only, so the figures that differ between
    // the kinds are set here, before the file is written.
    grunt.life = Battle::gruntLife;
    grunt.score = Battle::gruntScore;
    grunt.contactDamage = Battle::gruntContactDamage;
    grunt.drops = {DropDef{0, 100}};  // always a life item
    boss.life = Battle::bossLife;
    boss.score = Battle::bossScore;
    boss.contactDamage = Battle::bossContactDamage;
    boss.drops = {DropDef{0, 100}};  // the last boss drops nothing all the same
    std::string error;
    return ok && WriteDefinitionFile(dir + "/data/ActEnemy.dat", file, error);
}

// Every kind a ring growing over four frames, each kind its own colour.
bool WriteEffects(const std::string& dir)
{
    EffectFile file;
    bool ok = true;
    for (int kind = 0; kind < EffectKindCount; ++kind) {
        const int size = kind == 5 ? 48 : 32;
        // Both casts stay within a byte for all eight kinds: the last, kind 7, gives 115 and 220.
        const Rgb colour{static_cast<uint8_t>(255 - kind * 20), static_cast<uint8_t>(80 + kind * 20), 40};
        const std::string picture = "graphic/effect/kind" + std::to_string(kind) + ".bmp";
        ok = ok && WriteBmp(dir + "/" + picture, size * EffectFrames, size, [=](int x, int y) {
                 const int frame = x / size;
                 const int dx = x % size - size / 2;
                 const int dy = y - size / 2;
                 // The radius grows by an eighth of the cell per frame: 4, 8, 12, 16 for size 32
                 // and 6, 12, 18, 24 for size 48. The last ring therefore just reaches the cell's
                 // edge, and the ring stays about 3 pixels thick.
                 const int radius = (frame + 1) * size / 8;
                 const int distance = dx * dx + dy * dy;
                 return distance <= radius * radius && distance >= (radius - 3) * (radius - 3) ? colour : Black;
             });
        EffectDef def;
        def.frameTime = 3;
        file.kinds.push_back(def);
        file.pictures.push_back(EffectPictureDef{picture, "", "", EffectFrames, 1, EffectFrames});
    }
    std::string error;
    return ok && WriteDefinitionFile(dir + "/data/ActEffect.dat", file, error);
}

// The status gauge, the results pictures, the game over and the life item.
bool WriteSystemPictures(const std::string& dir)
{
    const std::string g = dir + "/graphic/";
    const auto solid = [](Rgb c) { return [c](int, int) { return c; }; };
    bool ok = WriteBmp(g + "system/StatusLife1.bmp", 100, 16, [](int x, int y) {
        return x < 2 || x >= 98 || y < 2 || y >= 14 ? Rgb{230, 230, 230} : Black;
    });
    ok = ok && WriteBmp(g + "system/StatusLife2.bmp", 100, 16, solid({60, 20, 20}));
    ok = ok && WriteBmp(g + "system/StatusLife3.bmp", 100, 16, solid({60, 220, 90}));
    // Eleven blocks of 32 x 48 pixels, 40 apart, stand in for lettering.
    ok = ok && WriteBmp(g + "system/StageClear.bmp", 440, 56, [](int x, int y) {
        return y % 56 < 48 && x % 40 < 32 ? Rgb{250, 220, 60} : Black;
    });
    ok = ok && WriteBmp(g + "system/Bonus.bmp", 140, 4 * 48, [](int x, int y) {
        // Four bands of 48 rows, one shade each: 120, 160, 200 and 240. A fifth band would
        // overflow the byte.
        const uint8_t shade = static_cast<uint8_t>(120 + (y / 48) * 40);
        return y % 48 < 40 && x < 130 ? Rgb{60, shade, 220} : Black;
    });
    ok = ok && WriteBmp(g + "system/GameOver.bmp", 640, 480, [](int x, int y) {
        const bool band = y >= 200 && y < 280 && x >= 120 && x < 520;
        return band ? Rgb{200, 30, 30} : Rgb{20, 10, 10};
    });
    // A bitmap under the item's picture name: the loader goes by the contents.
    ok = ok && WriteBmp(g + "Item/LifeRecover.png", 32, 32, [](int x, int y) {
        const bool cross = (x >= 12 && x < 20) || (y >= 12 && y < 20);
        return x >= 4 && x < 28 && y >= 4 && y < 28 && cross ? Rgb{240, 60, 90} : Black;
    });
    return ok;
}

bool WriteBattleStage(const std::string& dir)
{
    // This is a separate copy, so the changes below do not reach what other callers of
    // FixtureStageDef get.
    StageDef stage = FixtureStageDef();
    // (384 - 128) / 32 is row 8, four tiles above the ground's first row, 12.
    const int row = (FloorTop - 128) / 32;  // they drop onto the ground below
    // Points are placed in tiles, so the pixel positions are divided by 32: 192, 288 and 352
    // become columns 6, 9 and 11, all on the ground before the pit at column 14. The boss differs
    // from the grunts in its kind and in having 99 where they have 100.
    stage.appearancePoints = {
        AppearancePoint{Battle::gruntKind, 0, 1, 100, 0, Battle::gruntX[0] / 32, row},
        AppearancePoint{Battle::gruntKind, 0, 1, 100, 0, Battle::gruntX[1] / 32, row},
        AppearancePoint{Battle::bossKind, 0, 1, 99, 0, Battle::bossX / 32, row},
    };
    stage.BossList = {Battle::bossKind};
    // Replaces the 1 that the plain stage uses for having no bosses, and goes together with the
    // boss list above.
    stage.clearCondition = 0;
    std::string error;
    return WriteDefinitionFile(dir + "/data/ActStage0.dat", stage, error);
}

} // namespace

bool MakeFixtureBattle(const std::string& dir)
{
    return MakeFixtureStage(dir) && WriteEnemies(dir) && WriteEffects(dir) && WriteSystemPictures(dir) &&
           WriteBattleStage(dir);
}
