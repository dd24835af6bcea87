/*
 * Checks a table of string lists against bytes built by hand: a count of lists, then for each list
 * its count of strings and the strings, each with its length in front. The same layout is tried
 * through memory and through a path on disk. Each call returns success and fills an error text,
 * which the assertions print. Damaged input must give an error and leave no lists behind.
 */
#include "defs/common_file_table.h"
#include "defs/definition_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "raw_bytes.h"

namespace {

TEST(CommonFileTable, ReadsListsOfCountedStringsInOrder) {
  RawBytes raw;
  raw.Int(3).Int(0).Int(2).Text("graphic/Adventure/bg/town.png").Text("graphic/Adventure/bg/sea.jpg")
      .Int(1).Text("sound/bell.mp3");
  CommonFileTable table;
  std::string error;
  ASSERT_TRUE(ReadDefinitionBytes(raw.bytes, "CmnFileDat.dat", table, error)) << error;
  ASSERT_EQ(table.lists.size(), 3u);
  EXPECT_TRUE(table.lists[0].empty());
  EXPECT_EQ(table.lists[1], (std::vector<std::string>{"graphic/Adventure/bg/town.png",
                                                       "graphic/Adventure/bg/sea.jpg"}));
  EXPECT_EQ(table.lists[2], (std::vector<std::string>{"sound/bell.mp3"}));
}

TEST(CommonFileTable, CountedStringStopsAtInnerNulAndSkipsTheRest) {
  RawBytes raw;
  // The explicit 8 keeps the bytes after the NUL, where a plain literal would end at "abc". The
  // reader has to step over all 8 bytes, or it would take the next length from "junk". A length of
  // 1 with a lone NUL is the empty string.
  raw.Int(1).Int(2).Int(8).Raw(std::string("abc\0junk", 8)).Int(1).Raw(std::string(1, '\0'));
  CommonFileTable table;
  std::string error;
  ASSERT_TRUE(ReadDefinitionBytes(raw.bytes, "t", table, error)) << error;
  EXPECT_EQ(table.lists[0], (std::vector<std::string>{"abc", ""}));
}

TEST(CommonFileTable, WriteThenReadGivesTheSameTable) {
  CommonFileTable table{{{"a/b.png"}, {}, {"sound/x.mp3", "sound/y.mp3"}}};
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(WriteDefinitionBytes(table, bytes, error)) << error;
  RawBytes expected;
  expected.Int(3).Int(1).Text("a/b.png").Int(0).Int(2).Text("sound/x.mp3").Text("sound/y.mp3");
  // Comparing the bytes first pins the layout itself; reading back alone would also pass if writer
  // and reader changed together.
  EXPECT_EQ(bytes, expected.bytes);
  CommonFileTable back;
  ASSERT_TRUE(ReadDefinitionBytes(bytes, "t", back, error)) << error;
  EXPECT_EQ(back.lists, table.lists);
}

TEST(CommonFileTable, MissingFileIsAnErrorNamingIt) {
  // The old entry shows that a failed read leaves the caller's table as it was.
  CommonFileTable table{{{"kept"}}};
  std::string error;
  EXPECT_FALSE(ReadCommonFileTable("/nonexistent/CmnFileDat.dat", table, error));
  EXPECT_NE(error.find("/nonexistent/CmnFileDat.dat"), std::string::npos);
  EXPECT_EQ(table.lists, (std::vector<std::vector<std::string>>{{"kept"}}));
}

TEST(CommonFileTable, PathRoundTripThroughTheFileSystem) {
  auto path = (std::filesystem::temp_directory_path() / "tessaroon_cmn_test.dat").string();
  CommonFileTable table{{{}, {"graphic/face/hero.png"}}};
  std::string error;
  ASSERT_TRUE(WriteCommonFileTable(path, table, error)) << error;
  CommonFileTable back;
  ASSERT_TRUE(ReadCommonFileTable(path, back, error)) << error;
  EXPECT_EQ(back.lists, table.lists);
  std::filesystem::remove(path);
}

struct CorruptCase {
  const char* label;
  std::vector<uint8_t> bytes;
  const char* expectedWords;  // must appear in the error
  const char* expectedOffset;
};

TEST(CommonFileTable, CorruptFilesAreErrorsWithOffset) {
  // The offset is where the bad count or length starts. Text("a") takes 6 bytes, a length of 2 and
  // then "a" with its NUL, so after two counts the cut-off length starts at 8 + 6 = 14.
  std::vector<CorruptCase> cases = {
      {"huge list count", RawBytes().Int(0x7fffffff).bytes, "count 2147483647", "byte 0"},
      {"negative list count", RawBytes().Int(-1).bytes, "negative count", "byte 0"},
      {"huge entry count", RawBytes().Int(1).Int(1000000).bytes, "count 1000000", "byte 4"},
      {"string longer than file", RawBytes().Ints({1, 1, 50}).Raw("abc").bytes, "truncated counted string",
       "byte 8"},
      {"string length cut off", RawBytes().Ints({1, 2}).Text("a").Raw(std::string("\x05\x00", 2)).bytes,
       "truncated counted string", "byte 14"},
      {"negative string length", RawBytes().Ints({1, 1, -3}).bytes, "negative length", "byte 8"},
  };
  for (const auto& c : cases) {
    CommonFileTable table;
    std::string error;
    EXPECT_FALSE(ReadDefinitionBytes(c.bytes, "data/CmnFileDat.dat", table, error)) << c.label;
    EXPECT_NE(error.find("data/CmnFileDat.dat"), std::string::npos) << c.label << ": " << error;
    EXPECT_NE(error.find(c.expectedWords), std::string::npos) << c.label << ": " << error;
    EXPECT_NE(error.find(c.expectedOffset), std::string::npos) << c.label << ": " << error;
    // The cut-off case has already read one good string by then, and even that must not show in
    // the table.
    EXPECT_TRUE(table.lists.empty()) << c.label;
  }
}

}  // namespace
