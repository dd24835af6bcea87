// Saved data survives being killed mid-write: a child process rewrites the
// three files in a loop, each time with a new record whose every field holds
// the same counter; it is killed with SIGKILL at random moments, and after
// every kill each file must hold one whole record (the right size, all fields
// equal), never a torn or short one.
#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/saved_data.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

[[noreturn]] void WriteForever()
{
    for (int32_t counter = 1;; ++counter) {
        for (int& mask : ButtonMapping) mask = counter;
        DifficultyDivisor = counter;
        StoryProgress = counter;
        for (RankEntry& row : RankTable) row = RankEntry{static_cast<uint32_t>(counter), {}};
        WriteConfigData();
        WriteSaveData();
        WriteRankData();
    }
}

bool Exists(const char* path) { return access(path, F_OK) == 0; }

// Every file, once it exists, is exactly one record written whole: an
// emptied or short file is a torn write.
void ExpectWholeRecords(int round)
{
    const std::vector<uint8_t> config = FileBytes("Config.dat");
    if (Exists("Config.dat")) {
        ASSERT_EQ(config.size(), 44u) << "round " << round;
        for (size_t offset = 4; offset < 44; offset += 4) {
            ASSERT_EQ(IntAt(config, offset), IntAt(config, 0)) << "Config.dat torn in round " << round;
        }
    }
    const std::vector<uint8_t> save = FileBytes("SaveData.dat");
    if (Exists("SaveData.dat")) {
        ASSERT_EQ(save.size(), 4u) << "round " << round;
    }
    const std::vector<uint8_t> rank = FileBytes("RankData.dat");
    if (Exists("RankData.dat")) {
        ASSERT_EQ(rank.size(), 160u) << "round " << round;
        for (size_t row = 1; row < 8; ++row) {
            ASSERT_EQ(IntAt(rank, row * 20), IntAt(rank, 0)) << "RankData.dat torn in round " << round;
        }
    }
}

TEST(SavedDataKill, EveryKillLeavesAWholeOldOrNewRecord)
{
    const std::string dir = MakeTempDir("kill");
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::mt19937 random(7);
    int sawRecords = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever();
        usleep(1000 + random() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ExpectWholeRecords(round);
        sawRecords += FileBytes("Config.dat").empty() ? 0 : 1;
    }
    EXPECT_GT(sawRecords, 30) << "the writer hardly ever finished a file: the kills prove little";
}

} // namespace
