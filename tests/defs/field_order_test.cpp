// Every field of every format at its place in the file. The bytes are written
// by hand in the documented order with a distinct value in each field (first,
// first + 1, ...), and each field is then read back by name, so two fields
// swapped in a reader show up; a round trip cannot show that, because the
// reader and the writer share one field order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "defs/actor_defs.h"
#include "defs/definition_file.h"
#include "defs/effect_defs.h"
#include "defs/event_defs.h"
#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "defs/scenario_def.h"
#include "defs/stage_def.h"
#include "raw_bytes.h"

namespace {

using Fields = std::vector<std::pair<const char*, int32_t>>;

// The listed fields, in file order, hold first, first + 1, ...
void ExpectInFileOrder(const Fields& fields, int32_t first)
{
    // With first 301, the third field must hold 303. EXPECT lets the loop go on, so two swapped
    // fields are both named, and a field that was left out shows as a run of failures from that
    // place on.
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].second, first + static_cast<int32_t>(i)) << fields[i].first;
    }
}

// count ints first, first + 1, ...
RawBytes& Counting(RawBytes& raw, int32_t first, int count)
{
    // Returns the same builder, so that a caller can go on with Name, Text or Raw after the
    // numbers.
    for (int i = 0; i < count; ++i) raw.Int(first + i);
    return raw;
}

template <class File>
File Read(const RawBytes& raw)
{
    // The braces start the plain fields at zero, so a field the reader passes over does not hold a
    // chance value.
    File file{};
    std::string error;
    // ASSERT cannot be used in a function that returns a value. After a failed read the test goes
    // on with what it got, and the at() calls on the lists then throw instead of reading past
    // their end.
    EXPECT_TRUE(ReadDefinitionBytes(raw.bytes, "raw", file, error)) << error;
    return file;
}

TEST(FieldOrder, Actor)
{
    RawBytes raw;
    // The counts come before any of the data they size. The last four, 2, 2, 1, 1, are the lengths
    // asserted for the motion's lists below; two frame times and two move steps are needed to show
    // how repeated entries are laid out.
    raw.Int(1).Ints({1, 1, 1}).Ints({2, 2, 1, 1});  // N B D; T S E K of the motion
    raw.Name("graphic/hero").Name("graphic/hero/run.bmp");
    Counting(raw, 201, 3).Name("step");                   // columns, rows, frameCount; the sound's name
    // Each block starts at a new hundred, so a wrong value tells where it came from: 501 in a
    // behaviour field would mean that the reader was already in the drop.
    Counting(raw, 301, 6);                                // the six actor values
    Counting(raw, 401, 10);                               // the behaviour block
    Counting(raw, 501, 2);                                // the drop
    // 21 is 9 single values, 2 frame times, 2 steps of 2 values, 4 for the effect and 2 for the
    // sound. Whoever adds a field to the motion has to raise this number and add a line to the
    // list below.
    Counting(raw, 601, 21);                               // the motion's values and lists
    const ActorFile file = Read<ActorFile>(raw);
    ASSERT_EQ(file.actors.size(), 1u);
    const ActorDef& a = file.actors[0];
    // The single count at the front serves both lists: actor 0 has its pictures at index 0 of
    // file.pictures, stored apart from its values.
    const MotionPictureDef& picture = file.pictures.at(0).motionPictures.at(0);
    EXPECT_EQ(picture.soundNames, (std::vector<std::string>{"step"}));
    ExpectInFileOrder({{"columns", picture.columns}, {"rows", picture.rows}, {"frameCount", picture.frameCount}},
                      201);
    ExpectInFileOrder({{"enemySide", a.enemySide},
                       {"life", a.life},
                       {"traitFlags", a.traitFlags},
                       {"contactDamage", a.contactDamage},
                       {"flying", a.flying},
                       {"score", a.score}},
                      301);
    const BehaviourDef& b = a.behaviours.at(0);
    ExpectInFileOrder({{"footingMask", b.footingMask},
                       {"distanceMask", b.distanceMask},
                       {"heightMask", b.heightMask},
                       {"template", b.behaviourTemplate},
                       {"situationMask", b.situationMask},
                       {"relationMask", b.relationMask},
                       {"probability", b.probability},
                       {"reactionDelay", b.reactionDelay},
                       {"repeatCount", b.repeatCount},
                       {"otherFlags", b.otherFlags}},
                      401);
    const DropDef& d = a.drops.at(0);
    ExpectInFileOrder({{"itemKind", d.itemKind}, {"probability", d.probability}}, 501);
    const MotionDef& m = a.motions.at(0);
    // The lengths are asserted first because the list below indexes these vectors with [], which
    // does not check.
    ASSERT_EQ(m.frameTimes.size(), 2u);
    ASSERT_EQ(m.moveSteps.size(), 2u);
    ASSERT_EQ(m.effects.size(), 1u);
    ASSERT_EQ(m.sounds.size(), 1u);
    // The frame times come together, 610 and 611, and the steps follow as pairs: speed 612 and
    // jump 613, then 614 and 615. Effect and sound take 616 to 621.
    ExpectInFileOrder({{"attackPower", m.attackPower},
                       {"motionFlags", m.motionFlags},
                       {"multiHit", m.multiHit},
                       {"flySpeed", m.flySpeed},
                       {"flyDirection", m.flyDirection},
                       {"inputButton", m.inputButton},
                       {"inputState", m.inputState},
                       {"allowedFrom", m.allowedFrom},
                       {"requiredWeapon", m.requiredWeapon},
                       {"frameTimes[0]", m.frameTimes[0]},
                       {"frameTimes[1]", m.frameTimes[1]},
                       {"moveSteps[0].speed", m.moveSteps[0].speed},
                       {"moveSteps[0].jump", m.moveSteps[0].jump},
                       {"moveSteps[1].speed", m.moveSteps[1].speed},
                       {"moveSteps[1].jump", m.moveSteps[1].jump},
                       {"effectKind", m.effects[0].effectKind},
                       {"effect frame", m.effects[0].frame},
                       {"effect offsetX", m.effects[0].offsetX},
                       {"effect offsetY", m.effects[0].offsetY},
                       {"soundIndex", m.sounds[0].soundIndex},
                       {"sound frame", m.sounds[0].frame}},
                      601);
}

TEST(FieldOrder, Stage)
{
    RawBytes raw;
    // With these counts each list holds one entry, so the blocks below follow each other directly
    // and each can be checked at index 0.
    raw.Ints({1, 1, 1, 1, 1, 1, 1});  // C R T P G K B
    Counting(raw, 101, 3);                  // the three layers' one tile
    // The slope is an 8-byte double after four 4-byte integers. The length 8 has to be given,
    // because the bytes begin with NUL and a plain literal would come out empty.
    Counting(raw, 201, 4).Raw(std::string("\0\0\0\0\0\0\x04\x40", 8));  // x1 y1 x2 y2, slope 2.5
    Counting(raw, 301, 7);                  // the appearance point
    Counting(raw, 401, 8);                  // the object placement
    Counting(raw, 501, 2);                  // the checkpoint
    Counting(raw, 601, 1);                  // the boss
    Counting(raw, 701, 9);                  // the trailing values
    const StageDef s = Read<StageDef>(raw);
    // The order in the file is main, front, back, which is not the order from back to front in
    // which a map lists its layers. Different tiles in the three make a mix-up visible.
    ASSERT_EQ(s.mainLayer, (TileLayer{{101}}));
    ASSERT_EQ(s.frontLayer, (TileLayer{{102}}));
    ASSERT_EQ(s.backLayer, (TileLayer{{103}}));
    const TileCollisionEntry& t = s.tileCollision.at(0);
    ExpectInFileOrder({{"x1", t.x1}, {"y1", t.y1}, {"x2", t.x2}, {"y2", t.y2}}, 201);
    // Checked apart from the others because the list takes only integers. 2.5 has an exact binary
    // form, so comparing for equality is sound.
    EXPECT_EQ(t.slope, 2.5);
    const AppearancePoint& p = s.appearancePoints.at(0);
    // The tile position comes last, after the values that govern spawning; spawned has its own
    // place in the file as 302, even though a map need not set it.
    ExpectInFileOrder({{"kind", p.kind},
                       {"spawned", p.spawned},
                       {"maxCount", p.maxCount},
                       {"probability", p.probability},
                       {"randomWidth", p.randomWidth},
                       {"tileX", p.tileX},
                       {"tileY", p.tileY}},
                      301);
    const ObjectPlacement& o = s.objectPlacements.at(0);
    // The three spare values are checked as well: they take up room between movePattern and tileX,
    // and a reader that left one out would shift the position.
    ExpectInFileOrder({{"kind", o.kind},
                       {"orientation", o.orientation},
                       {"movePattern", o.movePattern},
                       {"spare1", o.spare1},
                       {"spare2", o.spare2},
                       {"spare3", o.spare3},
                       {"tileX", o.tileX},
                       {"tileY", o.tileY}},
                      401);
    const Checkpoint& c = s.checkpoints.at(0);
    ExpectInFileOrder({{"x", c.x}, {"y", c.y}}, 501);
    EXPECT_EQ(s.BossList, (std::vector<int32_t>{601}));
    // The single values of the stage stand at the very end, after the lists. A wrong number of
    // entries read from any list above would therefore also show up here.
    ExpectInFileOrder({{"mapWidth", s.mapWidth},
                       {"mapHeight", s.mapHeight},
                       {"maxScrollX", s.maxScrollX},
                       {"maxScrollY", s.maxScrollY},
                       {"clearCondition", s.clearCondition},
                       {"playerLimitX", s.playerLimitX},
                       {"playerLimitY", s.playerLimitY},
                       {"readyCentreX", s.readyCentreX},
                       {"readyCentreY", s.readyCentreY}},
                      701);
}

TEST(FieldOrder, StageObjectsAndTheirMovements)
{
    RawBytes kinds;
    kinds.Int(1).Name("graphic/gimmick/lift.bmp").Name("sound/lift.mp3");
    // 14 is 4 single values, two boxes of 4 and the 2 half sizes. Each box runs left, top, right,
    // bottom, so the obstacle box starts at 105 and the damage box at 109, and two swapped boxes
    // would show as a difference of 4.
    Counting(kinds, 101, 14);
    const GimmickFile g = Read<GimmickFile>(kinds);
    // The count of 1 covers both lists: a kind's values are in kinds and its picture and sound
    // names in pictures, under the same index.
    const GimmickDef& k = g.kinds.at(0);
    EXPECT_EQ(g.pictures.at(0).picture, "graphic/gimmick/lift.bmp");
    EXPECT_EQ(g.pictures[0].sound, "sound/lift.mp3");
    ExpectInFileOrder({{"pictureHandle", k.pictureHandle},
                       {"damage", k.damage},
                       {"soundHandle", k.soundHandle},
                       {"spare", k.spare},
                       {"obstacleBox.left", k.obstacleBox.left},
                       {"obstacleBox.top", k.obstacleBox.top},
                       {"obstacleBox.right", k.obstacleBox.right},
                       {"obstacleBox.bottom", k.obstacleBox.bottom},
                       {"damageBox.left", k.damageBox.left},
                       {"damageBox.top", k.damageBox.top},
                       {"damageBox.right", k.damageBox.right},
                       {"damageBox.bottom", k.damageBox.bottom},
                       {"halfWidth", k.halfWidth},
                       {"halfHeight", k.halfHeight}},
                      101);

    RawBytes moves;
    moves.Int(1).Int(2);  // one pattern of two steps
    // 10 is the two modes and then 4 values for each of the two steps.
    Counting(moves, 101, 10);
    const GimmickMoveFile patterns = Read<GimmickMoveFile>(moves);
    const GimmickMoveDef& p = patterns.patterns.at(0);
    ASSERT_EQ(p.stepFrames.size(), 2u);
    // The steps are kept in three parallel vectors but are stored one whole step after another:
    // frames, dx, dy and type of step 0 are 103 to 106, those of step 1 are 107 to 110. Reading
    // each vector in one go, as with a motion's frame times, would give stepFrames[1] the value
    // 104.
    ExpectInFileOrder({{"startMode", p.startMode},
                       {"endMode", p.endMode},
                       {"stepFrames[0]", p.stepFrames[0]},
                       {"stepMoves[0].dx", p.stepMoves[0].dx},
                       {"stepMoves[0].dy", p.stepMoves[0].dy},
                       {"stepTypes[0]", p.stepTypes[0]},
                       {"stepFrames[1]", p.stepFrames[1]},
                       {"stepMoves[1].dx", p.stepMoves[1].dx},
                       {"stepMoves[1].dy", p.stepMoves[1].dy},
                       {"stepTypes[1]", p.stepTypes[1]}},
                      101);
}

TEST(FieldOrder, Effect)
{
    RawBytes raw;
    // The three names follow each other with nothing to tell them apart but their order, so each
    // gets a different word and is compared by itself.
    raw.Int(1).Name("graphic/effect/spark.png").Name("hit").Name("loop");
    Counting(raw, 101, 3);  // columns, rows, frameCount
    // These belong to the kind, not to the picture, and start at a new hundred so that a reader
    // taking one number too many or too few for the picture is noticed.
    Counting(raw, 201, 11);
    const EffectFile file = Read<EffectFile>(raw);
    const EffectPictureDef& picture = file.pictures.at(0);
    EXPECT_EQ(picture.picture, "graphic/effect/spark.png");
    EXPECT_EQ(picture.sound, "hit");
    EXPECT_EQ(picture.loopSound, "loop");
    ExpectInFileOrder({{"columns", picture.columns}, {"rows", picture.rows}, {"frameCount", picture.frameCount}},
                      101);
    const EffectDef& e = file.kinds.at(0);
    ExpectInFileOrder({{"direction", e.direction},
                       {"frameTime", e.frameTime},
                       {"power", e.power},
                       {"offsetX", e.offsetX},
                       {"offsetY", e.offsetY},
                       {"loopCount", e.loopCount},
                       {"hitInterval", e.hitInterval},
                       {"loopSoundIndex", e.loopSoundIndex},
                       {"speed", e.speed},
                       {"frameWidth", e.frameWidth},
                       {"frameHeight", e.frameHeight}},
                      201);
}

TEST(FieldOrder, EventsAndScenarioPages)
{
    RawBytes events;
    events.Int(1).Int(1).Int(2);  // one stage, one event of two lines
    // After the event's four numbers, face and text alternate line by line. The face is written
    // with Name and the text with Text, so the reader has to switch between two string forms.
    Counting(events, 101, 4).Name("kai").Text("first").Name("mira").Text("second");
    const EventFile file = Read<EventFile>(events);
    const EventDef& e = file.stages.at(0).at(0);
    ExpectInFileOrder({{"walkFrames", e.walkFrames},
                       {"eventFlags", e.eventFlags},
                       {"pointX", e.pointX},
                       {"pointY", e.pointY}},
                      101);
    EXPECT_EQ(e.texts, (std::vector<std::string>{"first", "second"}));
    // The alternating strings end up in two places: the texts in the event, the faces in the
    // file's own table by stage and event. Index 1 in both is the second line, mira saying
    // "second".
    EXPECT_EQ(file.faceNames.at(0).at(0), (std::vector<std::string>{"kai", "mira"}));

    RawBytes pages;
    // The count of stands comes between the sound and the first stand, so the page's strings are
    // not all together; its text follows only after the last stand.
    pages.Int(1).Text("bg").Text("face").Text("music").Text("sound").Int(1).Text("stand");
    Counting(pages, 101, 3).Text("text");
    const ScenarioDef scenario = Read<ScenarioDef>(pages);
    const ScenarioPage& page = scenario.pages.at(0);
    // Comparing the five strings as one list shows the whole order in a single failure when two of
    // them are swapped.
    EXPECT_EQ((std::vector<std::string>{page.background, page.face, page.music, page.sound, page.text}),
              (std::vector<std::string>{"bg", "face", "music", "sound", "text"}));
    const StandEntry& stand = page.stands.at(0);
    EXPECT_EQ(stand.name, "stand");
    ExpectInFileOrder({{"x", stand.x}, {"y", stand.y}, {"mirror", stand.mirror}}, 101);
}

}  // namespace
