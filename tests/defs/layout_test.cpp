// The byte layouts of the formats, checked against hand-made bytes, and how
// the readers treat short, corrupt and missing files.
#include <gtest/gtest.h>

#include <optional>

#include "defs/definition_file.h"
#include "fixtures.h"
#include "raw_bytes.h"

namespace {

// Checks the definition readers and writers against byte strings laid out by hand, field by field.
// Most tests read such bytes into a record, compare chosen fields, and then write the record back
// and expect the same bytes. The others feed in counts that are too large, cut files or a missing
// file, and look for the byte offset of the blamed count in the error text. Because the expected
// bytes do not come from the writer, a mistake made alike in reading and writing still shows.
template <class File>
File ReadOk(const RawBytes& raw) {
  File file{};
  std::string error;
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value. After a failed read the caller goes on with whatever file holds, so tests check sizes
  // with ASSERT or use at() before they index.
  EXPECT_TRUE(ReadDefinitionBytes(raw.bytes, "raw", file, error)) << error;
  return file;
}

// Writing what was read must give back the very bytes.
template <class File>
void ExpectWritesBack(const File& file, const RawBytes& raw) {
  std::vector<uint8_t> bytes;
  std::string error;
  // A failure here leaves only this helper; the calling test carries on.
  ASSERT_TRUE(WriteDefinitionBytes(file, bytes, error)) << error;
  EXPECT_EQ(bytes, raw.bytes);
}

TEST(ActorLayout, ActorWithZeroMotionsReadsCountsFolderValuesBehavioursAndDrops) {
  RawBytes raw;
  // One actor, then its counts: no motions, one behaviour, one drop. All counts of an actor come
  // before its folder name, and the six actor values follow the name.
  raw.Int(1).Ints({0, 1, 1}).Name("graphic/Enemy/slime").Ints({5, 30, 1, 4, 0, 200});
  // Ten integers make one behaviour, with heightMask third; the pair after them is the drop.
  raw.Ints({2, 3, 512, 1, 8, 4, 50, 3, 2, 1}).Ints({2, 40});
  auto file = ReadOk<ActorFile>(raw);
  ASSERT_EQ(file.actors.size(), 1u);
  const ActorDef& a = file.actors[0];
  EXPECT_TRUE(a.motions.empty());
  EXPECT_EQ(file.pictures[0].folder, "graphic/Enemy/slime");
  EXPECT_EQ((std::vector<int32_t>{a.enemySide, a.life, a.traitFlags, a.contactDamage, a.flying, a.score}),
            (std::vector<int32_t>{5, 30, 1, 4, 0, 200}));
  ASSERT_EQ(a.behaviours.size(), 1u);
  EXPECT_EQ(a.behaviours[0].heightMask, 512);
  EXPECT_EQ(a.behaviours[0].behaviourTemplate, 1);
  EXPECT_EQ(a.behaviours[0].otherFlags, 1);
  EXPECT_EQ(a.drops, (std::vector<DropDef>{{2, 40}}));
  ExpectWritesBack(file, raw);
}

TEST(ActorLayout, MotionWithTwoSoundsReadsTwoNamesAndTwoPairs) {
  RawBytes raw;
  raw.Int(1).Ints({1, 0, 0}).Ints({1, 1, 0, 2});  // T=1, S=1, E=0, K=2
  // The K sound names belong to the picture block, ahead of the actor's values on the next line.
  // Their K number pairs come only at the very end of the motion, so one count serves two distant
  // places.
  raw.Name("graphic/Player").Name("graphic/Player/slash.png").Ints({4, 1, 3}).Name("slash1").Name("slash2");
  raw.Ints({0, 40, 0, 0, 0, 0});
  raw.Ints({7, 2, 1}).Ints({4, 90}).Ints({0x10, 1, 0xfff, 0});  // power, flags, multiHit, fly pair, input quad
  // One frame time, one move step and two sound pairs. As E is 0, no bytes stand for effects.
  raw.Int(3).Ints({6, 0}).Ints({99, 2}).Ints({98, 3});
  auto file = ReadOk<ActorFile>(raw);
  const MotionDef& m = file.actors.at(0).motions.at(0);
  EXPECT_EQ(file.pictures[0].motionPictures[0].soundNames, (std::vector<std::string>{"slash1", "slash2"}));
  EXPECT_EQ(m.sounds, (std::vector<MotionSound>{{99, 2}, {98, 3}}));
  EXPECT_EQ(m.frameTimes, (std::vector<int32_t>{3}));
  EXPECT_EQ(m.moveSteps, (std::vector<MoveStep>{{6, 0}}));
  EXPECT_EQ(m.motionFlags, 2);
  EXPECT_EQ(m.flyDirection, 90);
  EXPECT_EQ(m.allowedFrom, 0xfff);
  // Neither frameHandles nor frameOffsetX has bytes in the file, so both keep their defaults.
  EXPECT_TRUE(m.frameHandles.empty());
  EXPECT_EQ(m.frameOffsetX, 0);
  ExpectWritesBack(file, raw);
}

TEST(ActorLayout, WritingRefusesSoundNamesThatDoNotMatchTheSounds) {
  ActorFile file = DistinctActorFile();
  // In the fixture, motion 2 of actor 1 has two sounds. Dropping one name leaves 1 name against 2
  // sounds, which the single count K cannot express.
  file.pictures[1].motionPictures[2].soundNames.pop_back();
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(WriteDefinitionBytes(file, bytes, error));
  EXPECT_NE(error.find("soundNames"), std::string::npos) << error;
}

TEST(NameField, FullWidthNameWithoutNulIsAll260Bytes) {
  const std::string full(260, 'n');
  RawBytes raw;
  // The name fills its field to the last byte, so the reader has to stop at the field's width;
  // running on to the next NUL would swallow the sound name. The 14 integers are four head values,
  // two boxes of four, and the two tail values 13 and 14.
  raw.Int(1).Raw(full).Name("sound/lift.mp3").Ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  auto file = ReadOk<GimmickFile>(raw);
  EXPECT_EQ(file.pictures.at(0).picture, full);
  EXPECT_EQ(file.pictures[0].sound, "sound/lift.mp3");
  EXPECT_EQ(file.kinds[0].damage, 2);
  EXPECT_EQ(file.kinds[0].spare, 4);
  EXPECT_EQ(file.kinds[0].damageBox, (Rectangle{9, 10, 11, 12}));
  ExpectWritesBack(file, raw);

  // One byte more than the field holds must be an error, not a silently shortened name.
  file.pictures[0].picture += "x";
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(WriteDefinitionBytes(file, bytes, error));
  EXPECT_NE(error.find("261 bytes"), std::string::npos) << error;
}

TEST(StageLayout, LayersAreStoredColumnByColumnTopRowFirst) {
  RawBytes raw;
  // Three columns, two rows, and five lists of length zero.
  raw.Ints({3, 2, 0, 0, 0, 0, 0});
  raw.Ints({1, 2, 3, 4, 5, 6}).Ints({11, 12, 13, 14, 15, 16}).Ints({21, 22, 23, 24, 25, 26});
  raw.Ints({100, 101, 102, 103, 104, 105, 106, 107, 108});
  auto stage = ReadOk<StageDef>(raw);
  EXPECT_EQ(stage.mainLayer, (TileLayer{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(stage.frontLayer, (TileLayer{{11, 12}, {13, 14}, {15, 16}}));
  EXPECT_EQ(stage.backLayer, (TileLayer{{21, 22}, {23, 24}, {25, 26}}));
  // With two rows to a column, column 2 starts at index 4, which holds 5. Read row by row, the
  // same place would give 3.
  EXPECT_EQ(stage.mainLayer[2][0], 5);  // [column][row]
  EXPECT_EQ(stage.mapWidth, 100);
  EXPECT_EQ(stage.clearCondition, 104);
  EXPECT_EQ(stage.readyCentreY, 108);
  EXPECT_TRUE(stage.tileCollision.empty());
  EXPECT_TRUE(stage.BossList.empty());
  ExpectWritesBack(stage, raw);
}

TEST(StageLayout, ListsAndSlopeSitWhereTheHeaderSays) {
  RawBytes raw;
  raw.Ints({1, 1, 1, 1, 1, 1, 1}).Ints({7, 8, 9});
  // The length 8 is needed because the literal starts with NUL bytes; without it the string would
  // end up empty. The bytes are the little-endian double 0x3FE0000000000000.
  raw.Ints({1, 2, 30, 31}).Raw(std::string("\x00\x00\x00\x00\x00\x00\xe0\x3f", 8));  // slope 0.5
  raw.Ints({3, 5, 2, 50, 100, 10, 12}).Ints({4, 6, 1, 0, 0, 0, 20, 13}).Ints({64, 96}).Int(9);
  raw.Ints({1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto stage = ReadOk<StageDef>(raw);
  EXPECT_EQ(stage.tileCollision.at(0), (TileCollisionEntry{1, 2, 30, 31, 0.5}));
  EXPECT_EQ(stage.appearancePoints.at(0), (AppearancePoint{3, 5, 2, 50, 100, 10, 12}));
  EXPECT_EQ(stage.objectPlacements.at(0), (ObjectPlacement{4, 6, 1, 0, 0, 0, 20, 13}));
  EXPECT_EQ(stage.checkpoints, (std::vector<Checkpoint>{{64, 96}}));
  EXPECT_EQ(stage.BossList, (std::vector<int32_t>{9}));
  ExpectWritesBack(stage, raw);
}

TEST(StageLayout, MissingOrCorruptFileLeavesTheStageUntouched) {
  StageDef stage = DistinctStage();
  stage.mapChipHandles = {4, 5};
  stage.backgroundHandle = 9;
  // Taken after the handles are set, so the copy includes them.
  const StageDef before = stage;
  std::string error;
  EXPECT_FALSE(ReadDefinitionFile("/nonexistent/data/ActStage7.dat", stage, error));
  EXPECT_NE(error.find("ActStage7.dat"), std::string::npos);
  EXPECT_TRUE(stage == before);

  RawBytes corrupt;
  // The product is 10,000,000,000 tiles, more than 32 bits can count, so the size check must not
  // wrap around. The error names byte 4, the row count, where the size of the layers first becomes
  // known.
  corrupt.Ints({100000, 100000, 0, 0, 0, 0, 0});
  EXPECT_FALSE(ReadDefinitionBytes(corrupt.bytes, "ActStage7.dat", stage, error));
  EXPECT_NE(error.find("ActStage7.dat: at byte 4"), std::string::npos) << error;
  EXPECT_TRUE(stage == before);
}

TEST(StageLayout, ReadingKeepsTheLoadersFields) {
  StageDef stage;
  stage.mapChipHandles = {3};
  stage.backgroundHandle = 12;
  stage.musicHandles = {1, 2};
  RawBytes raw;
  // The data ends after the three layers of one tile each. The values that would follow are
  // missing, which is no error.
  raw.Ints({1, 1, 0, 0, 0, 0, 0, 5, 6, 7});
  std::string error;
  ASSERT_TRUE(ReadDefinitionBytes(raw.bytes, "s", stage, error)) << error;
  EXPECT_EQ(stage.mainLayer, (TileLayer{{5}}));
  EXPECT_EQ(stage.mapChipHandles, (std::vector<int>{3}));
  EXPECT_EQ(stage.backgroundHandle, 12);
  EXPECT_EQ(stage.musicHandles, (std::vector<int>{1, 2}));
}

// A stage file of one tile and one entry in every list but the placements,
// cut at each field boundary. Lists that the header promises but the file no
// longer holds are errors at the offending count; values after the lists
// that lie beyond the end read as 0.
TEST(StageLayout, TruncationAtEveryFieldBoundary) {
  RawBytes raw;
  // The header takes bytes 0 to 27, the layers go up to 40, the collision entry up to 64 with its
  // 8-byte slope of 2.0, the appearance point up to 92, the checkpoint up to 100 and the boss
  // entry up to 104. Nine trailing values bring the total to 140.
  raw.Ints({1, 1, 1, 1, 0, 1, 1}).Ints({7, 8, 9}).Ints({1, 2, 3, 4, 0, 0x40000000});
  raw.Ints({1, 2, 3, 4, 5, 6, 7}).Ints({8, 9}).Int(10);
  raw.Ints({201, 202, 203, 204, 205, 206, 207, 208, 209});
  ASSERT_EQ(raw.bytes.size(), 140u);
  const StageDef full = ReadOk<StageDef>(raw);
  struct Case {
    size_t cut;
    std::optional<int> errorAtByte;  // none: the read succeeds
  };
  // A count is blamed by the bytes left after it. At cut 16 only 8 bytes follow the row count at
  // byte 4, too few for three tiles of 4 bytes; at cut 20 there are 12, so the blame moves to the
  // count at byte 8. Cuts 0 and 4 succeed because a missing row count reads as 0 and promises
  // nothing.
  const std::vector<Case> cases = {
      {0, {}},   {4, {}},   {8, 4},     {12, 4},    {16, 4},    {20, 8},    {24, 8},    {28, 8},
      {32, 8},   {36, 8},   {40, 8},    {64, 12},   {92, 20},   {100, 24},  {104, {}},  {108, {}},
      {112, {}}, {116, {}}, {120, {}},  {124, {}},  {128, {}},  {132, {}},  {136, {}},  {140, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> prefix(raw.bytes.begin(), raw.bytes.begin() + static_cast<std::ptrdiff_t>(c.cut));
    StageDef stage;
    std::string error;
    bool ok = ReadDefinitionBytes(prefix, "ActStage0.dat", stage, error);
    if (c.errorAtByte) {
      EXPECT_FALSE(ok) << "cut " << c.cut;
      EXPECT_NE(error.find("ActStage0.dat: at byte " + std::to_string(*c.errorAtByte) + ":"), std::string::npos)
          << "cut " << c.cut << ": " << error;
      continue;
    }
    ASSERT_TRUE(ok) << "cut " << c.cut << ": " << error;
    // Of the cuts that succeed, only 0 and 4 get here, and both give a stage without tiles.
    if (c.cut < 104) {
      EXPECT_TRUE(stage.mainLayer.empty()) << "cut " << c.cut;
      continue;
    }
    EXPECT_EQ(stage.BossList, full.BossList);
    size_t kept = 0;
    for (const auto& field : StageTrailingFields) {
      // kept goes up for each field, present or not, so it is the field's index. At cut 108 the
      // first field ends at 108 and is there; the second would end at 112 and must read as 0.
      bool inFile = 104 + 4 * (kept + 1) <= c.cut;
      EXPECT_EQ(stage.*field.member, inFile ? full.*field.member : 0) << "cut " << c.cut << " " << field.name;
      ++kept;
    }
  }
}

TEST(EventLayout, StageWithoutEventsAndEventWithoutLines) {
  RawBytes raw;
  // The counts for all stages come first: the number of events of a stage, then the line count of
  // each of those events. Event values, names and texts start only after the last stage's count.
  raw.Int(3).Int(0).Ints({2, 0, 1}).Int(0);  // stage 0: none; stage 1: lines 0 and 1; stage 2: none
  raw.Ints({-30, 3, 10, 5});
  raw.Ints({0, 2, 11, 6}).Name("hero").Text("Go!@Now");
  auto file = ReadOk<EventFile>(raw);
  ASSERT_EQ(file.stages.size(), 3u);
  EXPECT_TRUE(file.stages[0].empty());
  EXPECT_TRUE(file.stages[2].empty());
  ASSERT_EQ(file.stages[1].size(), 2u);
  const EventDef& silent = file.stages[1][0];
  EXPECT_TRUE(silent.texts.empty());
  EXPECT_EQ((std::vector<int32_t>{silent.walkFrames, silent.eventFlags, silent.pointX, silent.pointY}),
            (std::vector<int32_t>{-30, 3, 10, 5}));
  EXPECT_EQ(file.stages[1][1].texts, (std::vector<std::string>{"Go!@Now"}));
  EXPECT_EQ(file.faceNames[1][1], (std::vector<std::string>{"hero"}));
  // faceIndexes has no bytes in the file; the reader delivers the faces as names in faceNames.
  EXPECT_TRUE(file.stages[1][1].faceIndexes.empty());
  ExpectWritesBack(file, raw);
}

TEST(EventLayout, LineCountsBeyondTheFileAreAnError) {
  RawBytes raw;
  // The line count 5 is the third integer, at byte 8, while the data holds one line. The count is
  // blamed, not the place where the data runs out.
  raw.Int(1).Int(1).Int(5).Ints({0, 0, 0, 0}).Name("a").Text("x");
  EventFile file;
  std::string error;
  EXPECT_FALSE(ReadDefinitionBytes(raw.bytes, "ActEvent.dat", file, error));
  EXPECT_NE(error.find("ActEvent.dat: at byte 8:"), std::string::npos) << error;
}

TEST(ScenarioLayout, PagesStandsBeforeTextAndLenientCounts) {
  RawBytes raw;
  raw.Int(2);
  raw.Text("town").Text("hero").Text("calm").Text("").Int(1).Text("heroine").Ints({100, 40, 1}).Text("Hi");
  // A negative stand count means no stands, and the page's text is then read right behind it. The
  // empty list keeps no trace of the -4, so writing this scenario could not give the same bytes.
  raw.Text("").Text("").Text("").Text("").Int(-4).Text("...");
  auto scenario = ReadOk<ScenarioDef>(raw);
  ASSERT_EQ(scenario.pages.size(), 2u);
  EXPECT_EQ(scenario.pages[0].music, "calm");
  EXPECT_EQ(scenario.pages[0].stands, (std::vector<StandEntry>{{"heroine", 100, 40, 1}}));
  EXPECT_EQ(scenario.pages[0].text, "Hi");
  EXPECT_TRUE(scenario.pages[1].stands.empty());
  EXPECT_EQ(scenario.pages[1].text, "...");

  EXPECT_TRUE(ReadOk<ScenarioDef>(RawBytes().Int(-1)).pages.empty());
  EXPECT_TRUE(ReadOk<ScenarioDef>(RawBytes().Int(0)).pages.empty());
}

TEST(GimmickMoveLayout, CountInFrontOfEachPatternAndStepOrder) {
  RawBytes raw;
  // Pattern 0 has one step, with start mode 0 and end mode 1: 60 frames, move {2, 0}, type 0.
  // Pattern 1 has a count of 0, so its two modes are followed by nothing.
  raw.Int(2).Ints({1, 0, 1}).Ints({60, 2, 0, 0}).Ints({0, 1, 2});
  auto file = ReadOk<GimmickMoveFile>(raw);
  ASSERT_EQ(file.patterns.size(), 2u);
  const GimmickMoveDef& p = file.patterns[0];
  EXPECT_EQ(p.startMode, 0);
  EXPECT_EQ(p.endMode, 1);
  EXPECT_EQ(p.stepFrames, (std::vector<int32_t>{60}));
  EXPECT_EQ(p.stepMoves, (std::vector<StepMove>{{2, 0}}));
  EXPECT_EQ(p.stepTypes, (std::vector<int32_t>{0}));
  EXPECT_TRUE(file.patterns[1].stepFrames.empty());
  EXPECT_EQ(file.patterns[1].endMode, 2);
  ExpectWritesBack(file, raw);
}

TEST(EffectLayout, PictureBlockThenValuesInFileOrder) {
  RawBytes raw;
  // An empty loop sound still takes up its full name field, or the grid values behind it would
  // shift.
  raw.Int(1).Name("graphic/effect/spark.png").Name("hit").Name("").Ints({4, 2, 7});
  raw.Ints({1000, 2, 3, 10, -5, 2, 20, 77, 6}).Ints({88, 99});
  auto file = ReadOk<EffectFile>(raw);
  const EffectDef& e = file.kinds.at(0);
  EXPECT_EQ(file.pictures[0].frameCount, 7);
  EXPECT_EQ(file.pictures[0].loopSound, "");
  EXPECT_EQ(e.direction, 1000);
  EXPECT_EQ(e.frameTime, 2);
  EXPECT_EQ(e.offsetY, -5);
  EXPECT_EQ(e.hitInterval, 20);
  EXPECT_EQ(e.speed, 6);
  EXPECT_EQ(e.frameHeight, 99);
  // None of the integers in raw is 0, so this 0 is the default and not something read from the
  // file.
  EXPECT_EQ(e.soundIndex, 0);
  ExpectWritesBack(file, raw);
}

}  // namespace
