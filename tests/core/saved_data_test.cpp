/*
 * Checks how settings, progress and rankings travel between global variables and three small
 * files, including short, unreadable and unwritable ones. The files are opened by bare name, so
 * the fixture moves the process into a new directory for each test and back again afterwards.
 * Tests plant bytes or change the globals, call the load, reload or write functions, and compare
 * both sides. The globals outlive a test, so tests call LoadSavedData before relying on their
 * defaults.
 */
#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/saved_data.h"
#include "core/saved_file.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    // A file that is missing or cannot be opened gives an empty result, the same as an empty file.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Le32(std::initializer_list<uint32_t> values)
{
    Bytes bytes;
    for (uint32_t v : values) {
        // Lowest byte first whatever the machine's own order: 0x2000 becomes 00 20 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    return bytes;
}

// Ten button masks and then the difficulty, four bytes each: 44 bytes, with the difficulty at
// offset 40.
const Bytes DefaultConfig =
    Le32({0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 2});

// Each test runs in a fresh empty directory as its working directory.
class SavedData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the assertion, because TearDown runs even when SetUp fails and needs
        // somewhere to return to.
        previous = fs::current_path();
        dir = MakeTempDir("saved-data");
        ASSERT_FALSE(dir.empty());
        fs::current_path(dir);
    }
    void TearDown() override
    {
        // Leaves the directory before deleting it, so the next test does not start in one that no
        // longer exists.
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be comparable with a
        // written list.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path previous;
    std::string dir;
};

TEST_F(SavedData, FirstRunCreatesTheThreeFilesWithTheDefaults)
{
    // Whatever an earlier run in this process left in memory, start-up begins from the defaults.
    ButtonMapping[0] = 0x80;
    DifficultyDivisor = 4;
    StoryProgress = 3;
    RankTable[0].score = 99;
    LoadSavedData();

    // Eight rows of 20 bytes: a 4-byte score and eight 2-byte date fields.
    EXPECT_EQ(ReadBytes("RankData.dat"), Bytes(160, 0));
    EXPECT_EQ(ReadBytes("Config.dat"), DefaultConfig);
    EXPECT_EQ(ReadBytes("SaveData.dat"), Bytes(4, 0));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Config.dat", "RankData.dat", "SaveData.dat"}))
        << "no temporary file is left behind";
    EXPECT_EQ(ButtonMapping[0], 0x10);
    EXPECT_EQ(DifficultyDivisor, 2);
    EXPECT_EQ(StoryProgress, 0);
    EXPECT_EQ(RankTable[0].score, 0u);
}

TEST_F(SavedData, FilesAreReadAsLittleEndianRecords)
{
    WriteBytes("Config.dat", Le32({0x80, 0x10, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0, 0x2000, 4}));
    WriteBytes("SaveData.dat", Le32({5}));
    Bytes ranks(160, 0);
    // Row 1: score 70000, 2024/03 (Friday) 15 10:20:30.456
    const Bytes row = {0x70, 0x11, 0x01, 0x00, 0xE8, 0x07, 3, 0, 5, 0, 15, 0, 10, 0, 20, 0, 30, 0, 0xC8, 0x01};
    // Offset 20 is the start of row 1. Its first four bytes are 0x00011170, or 70000; 0xE8 0x07 is
    // the year 2024 and 0xC8 0x01 is 456 milliseconds.
    std::copy(row.begin(), row.end(), ranks.begin() + 20);
    WriteBytes("RankData.dat", ranks);

    LoadSavedData();
    EXPECT_EQ(ButtonMapping[0], 0x80);
    EXPECT_EQ(ButtonMapping[1], 0x10);
    EXPECT_EQ(ButtonMapping[8], 0);
    EXPECT_EQ(DifficultyDivisor, 4);
    EXPECT_EQ(StoryProgress, 5);
    EXPECT_EQ(RankTable[1].score, 70000u);
    EXPECT_EQ(RankTable[1].date.year, 2024);
    EXPECT_EQ(RankTable[1].date.month, 3);
    EXPECT_EQ(RankTable[1].date.dayOfWeek, 5);
    EXPECT_EQ(RankTable[1].date.day, 15);
    EXPECT_EQ(RankTable[1].date.hour, 10);
    EXPECT_EQ(RankTable[1].date.minute, 20);
    EXPECT_EQ(RankTable[1].date.second, 30);
    EXPECT_EQ(RankTable[1].date.millisecond, 456);

    // Writing gives back the same bytes.
    ASSERT_TRUE(WriteRankData());
    EXPECT_EQ(ReadBytes("RankData.dat"), ranks);
}

TEST_F(SavedData, ShortFilesKeepTheDefaultsForWhatTheyLack)
{
    // Three whole fields and half of the fourth: the half field keeps its default.
    Bytes config = Le32({0x80, 0x100, 0x200, 0x1000});
    // 14 bytes are three fields of four and two bytes more. Those two are 00 10, so filling the
    // field up with zeros would yield 0x1000; the default 0x80 shows that a partial field is
    // dropped whole.
    config.resize(14);
    WriteBytes("Config.dat", config);
    // Padded with zeros this would read as 7, but an incomplete record leaves the progress at 0.
    WriteBytes("SaveData.dat", {7, 0});
    // Enough for all of row 0, the score of row 1 and one byte of its year.
    Bytes ranks(25, 0);
    ranks[0] = 0x39;
    ranks[1] = 0x30;  // row 0 score 12345, nothing else complete but its year
    WriteBytes("RankData.dat", ranks);

    LoadSavedData();
    EXPECT_EQ(ButtonMapping[0], 0x80);
    EXPECT_EQ(ButtonMapping[2], 0x200);
    EXPECT_EQ(ButtonMapping[3], 0x80) << "cut in half: default";
    EXPECT_EQ(ButtonMapping[9], 0x2000);
    EXPECT_EQ(DifficultyDivisor, 2);
    EXPECT_EQ(StoryProgress, 0);
    EXPECT_EQ(RankTable[0].score, 12345u);
    EXPECT_EQ(RankTable[1].score, 0u);
    EXPECT_EQ(ReadBytes("SaveData.dat"), Bytes({7, 0})) << "reading never rewrites a file";
}

TEST_F(SavedData, AnUnknownDifficultyBecomesNormal)
{
    for (uint32_t stored : {0u, 3u, 8u, 0xFFFFFFFFu, 4u, 1u}) {
        Bytes config = DefaultConfig;
        const Bytes difficulty = Le32({stored});
        std::copy(difficulty.begin(), difficulty.end(), config.begin() + 40);
        WriteBytes("Config.dat", config);
        LoadSavedData();
        const int expected = stored == 4 || stored == 1 ? static_cast<int>(stored) : 2;
        EXPECT_EQ(DifficultyDivisor, expected) << "stored " << stored;
        // A value that is never expected, so the next check passes only if the reload itself sets
        // the difficulty.
        DifficultyDivisor = 0;
        ReloadConfigData();
        EXPECT_EQ(DifficultyDivisor, expected) << "reloading, stored " << stored;
    }
}

TEST_F(SavedData, WritesReplaceTheWholeFile)
{
    WriteBytes("SaveData.dat", Bytes(64, 0xAB));  // longer than the record
    LoadSavedData();
    // Four different bytes, so that a wrong byte order shows in the file. Writing over the old
    // content without cutting it would also leave 60 bytes of 0xAB behind.
    StoryProgress = 0x01020304;
    ASSERT_TRUE(WriteSaveData());
    EXPECT_EQ(ReadBytes("SaveData.dat"), Bytes({4, 3, 2, 1}));
    ButtonMapping[2] = 0x800;
    DifficultyDivisor = 1;
    ASSERT_TRUE(WriteConfigData());
    EXPECT_EQ(ReadBytes("Config.dat"), Le32({0x10, 0x20, 0x800, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 1}));
}

TEST_F(SavedData, ReloadRestoresTheFileOrRecreatesItFromMemory)
{
    LoadSavedData();
    ButtonMapping[0] = 0x200;
    ReloadConfigData();
    EXPECT_EQ(ButtonMapping[0], 0x10) << "the file's binding comes back";

    fs::remove("Config.dat");
    // With the file gone there is nothing to restore, so the reload keeps these values and writes
    // them out as the new file.
    ButtonMapping[0] = 0x200;
    DifficultyDivisor = 4;
    ReloadConfigData();
    EXPECT_EQ(ButtonMapping[0], 0x200) << "memory is kept";
    EXPECT_EQ(ReadBytes("Config.dat"), Le32({0x200, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 4}));
}

// A working directory that has been removed takes no new files, even for root.
TEST_F(SavedData, AnUnwritableDirectoryKeepsTheGameOnMemoryWithOneWarning)
{
    // Removes the directory the process is standing in. It works because the directory is still
    // empty.
    ASSERT_EQ(rmdir(dir.c_str()), 0);
    const int warningsBefore = SavedDataWarnings;
    ::testing::internal::CaptureStderr();
    LoadSavedData();
    StoryProgress = 2;
    EXPECT_FALSE(WriteSaveData());
    EXPECT_FALSE(WriteConfigData());
    OfferScore(500);
    const std::string err = ::testing::internal::GetCapturedStderr();

    // Loading, both writes and the offered score fail to save, yet they share one warning, and it
    // names the rankings file.
    EXPECT_EQ(SavedDataWarnings - warningsBefore, 1);
    EXPECT_NE(err.find("RankData.dat"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(StoryProgress, 2);
    EXPECT_EQ(DifficultyDivisor, 2);
    EXPECT_EQ(RankTable[0].score, 500u) << "the table in memory still takes the score";

    // Once saving works again, a later failure is worth a warning again.
    ASSERT_TRUE(fs::create_directory(dir));
    // The new directory has the old path but is a different one. The process still stands in the
    // removed one until it changes into this.
    fs::current_path(dir);
    EXPECT_TRUE(WriteSaveData());
    EXPECT_EQ(ReadBytes("SaveData.dat"), Le32({2}));
    ASSERT_EQ(rmdir(dir.c_str()), -1) << "not empty any more";
    fs::remove("SaveData.dat");
    ASSERT_EQ(rmdir(dir.c_str()), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSaveData());
    ::testing::internal::GetCapturedStderr();
    // Two in all: one for the first series of failures and one for the failure after the
    // successful write.
    EXPECT_EQ(SavedDataWarnings - warningsBefore, 2);
}

TEST_F(SavedData, AFileThatCannotBeReadIsNotOverwritten)
{
    // Something that exists but cannot be read as a file: the player's data
    // (whatever it is) is left alone rather than replaced by the defaults.
    fs::create_directory("SaveData.dat");
    // A child makes the directory non-empty, so its survival shows that the contents were left
    // alone as well.
    fs::create_directory("SaveData.dat/keep");
    ::testing::internal::CaptureStderr();
    LoadSavedData();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read \"SaveData.dat\""), std::string::npos) << err;
    EXPECT_EQ(StoryProgress, 0);
    EXPECT_TRUE(fs::is_directory("SaveData.dat/keep"));
}

TEST_F(SavedData, AReplaceThatFailsLeavesTheOldFile)
{
    WriteBytes("Config.dat", DefaultConfig);
    // A directory where the temporary file would go makes the write fail part way.
    fs::create_directory("Config.dat.tmp-" + std::to_string(getpid()));
    ::testing::internal::CaptureStderr();
    // The new content has to be complete in the temporary before the old file is replaced. Here
    // the temporary's name, which ends in this process's own number, is already taken by a
    // directory.
    EXPECT_FALSE(ReplaceSavedFile("Config.dat", Bytes(44, 0xFF)));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes("Config.dat"), DefaultConfig);
}

} // namespace

TEST_F(SavedData, StartUpClearsTemporariesLeftByAKilledGameOnly)
{
    // 999999999 is above any process number the kernel hands out.
    const std::string live = "Config.dat.tmp-" + std::to_string(getppid());
    for (const std::string& name : {std::string("Config.dat.tmp-999999999"), std::string("RankData.dat.tmp-999999999"),
                                    live, std::string("Config.dat.tmp-mine"), std::string("Notes.txt.tmp-999999999")}) {
        WriteBytes(name, {1, 2});
    }
    LoadSavedData();
    // Only the two names that join one of the game's files to a dead process number are gone. A
    // suffix that is no number and a file of another name both stay. Digits sort before letters,
    // which puts the live one ahead of "mine".
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Config.dat", live, "Config.dat.tmp-mine", "Notes.txt.tmp-999999999",
                                                   "RankData.dat", "SaveData.dat"}));
}
