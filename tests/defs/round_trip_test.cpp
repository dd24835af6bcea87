// Every format: records written and read back are the same records, and bytes
// read and written again are the same bytes.
#include <gtest/gtest.h>

#include "defs/definition_file.h"
#include "fixtures.h"

namespace {

template <class File>
struct Fixture;
template <> struct Fixture<CommonFileTable> { static CommonFileTable Make() { return DistinctCommonFileTable(); } };
template <> struct Fixture<ActorFile> { static ActorFile Make() { return DistinctActorFile(); } };
template <> struct Fixture<StageDef> { static StageDef Make() { return DistinctStage(); } };
template <> struct Fixture<GimmickFile> { static GimmickFile Make() { return DistinctGimmickFile(); } };
template <> struct Fixture<GimmickMoveFile> { static GimmickMoveFile Make() { return DistinctGimmickMoveFile(); } };
template <> struct Fixture<EffectFile> { static EffectFile Make() { return DistinctEffectFile(); } };
template <> struct Fixture<EventFile> { static EventFile Make() { return DistinctEventFile(); } };
template <> struct Fixture<ScenarioDef> { static ScenarioDef Make() { return DistinctScenario(); } };

template <class File>
class DefinitionRoundTrip : public testing::Test {};

using Formats = testing::Types<CommonFileTable, ActorFile, StageDef, GimmickFile, GimmickMoveFile, EffectFile,
                               EventFile, ScenarioDef>;
TYPED_TEST_SUITE(DefinitionRoundTrip, Formats);

TYPED_TEST(DefinitionRoundTrip, WriteReadWriteKeepsRecordsAndBytes) {
  const TypeParam original = Fixture<TypeParam>::Make();
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(WriteDefinitionBytes(original, bytes, error)) << error;
  TypeParam back{};
  ASSERT_TRUE(ReadDefinitionBytes(bytes, "fixture", back, error)) << error;
  EXPECT_TRUE(back == original);
  std::vector<uint8_t> again;
  ASSERT_TRUE(WriteDefinitionBytes(back, again, error)) << error;
  EXPECT_EQ(again, bytes);
}

// A file cut anywhere never crashes the reader and never leaves a half-read
// record behind: either the read fails and the target is untouched, or it
// succeeds.
TYPED_TEST(DefinitionRoundTrip, EveryPrefixReadsOrFailsCleanly) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(WriteDefinitionBytes(Fixture<TypeParam>::Make(), bytes, error)) << error;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    const TypeParam before = Fixture<TypeParam>::Make();
    TypeParam target = before;
    std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    if (!ReadDefinitionBytes(prefix, "cut", target, error)) {
      EXPECT_TRUE(target == before) << "cut at " << cut;
      EXPECT_EQ(error.rfind("cut: at byte ", 0), 0u) << error;
    }
  }
}

}  // namespace
