// Saved data survives being killed mid-write: a child process rewrites the
// three files, the settings file, the stage bests and a replay in a loop, each time with a new record
// whose every field holds the same counter; it is killed with SIGKILL at
// random moments, and after every kill each file must hold one whole record
// (the right size, all fields equal; the settings and the bests whole JSON
// whose values agree, the replay one that decodes with as many frames as its
// counter says), never a torn or short one.
#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/replay_file.h"
#include "core/replay_store.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "core/stage_bests.h"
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

const char* const KillReplayDir = "replays";
const char* const KillReplayName = "20261214-120000-000.tsr";

// Writes every file once, says so on `ready`, then rewrites them for ever.
[[noreturn]] void WriteForever(int ready)
{
    for (int32_t counter = 1;; ++counter) {
        for (int& mask : ButtonMapping) mask = counter;
        DifficultyDivisor = counter;
        StoryProgress = counter;
        for (RankEntry& row : RankTable) row = RankEntry{static_cast<uint32_t>(counter), {}};
        WriteConfigData();
        WriteSaveData();
        WriteRankData();
        Settings.musicLevel = Settings.effectsLevel = counter % 11;
        Settings.windowScale = Settings.musicLevel % 5;
        WriteSettings();
        Bests = StageBests{};
        for (int stage = 1; stage <= 6; ++stage) Bests.arcade[stage] = Bests.story[stage] = counter;
        WriteStageBests();
        Replay replay;
        replay.gameVersion = "kill test";
        replay.endChecksum = static_cast<uint32_t>(counter);
        replay.frames.assign(static_cast<size_t>(counter % 500 + 1), ReplayFrame{counter, false, false, 16});
        KeepReplay(KillReplayDir, KillReplayName, EncodeReplay(replay));
        if (counter == 1 && (write(ready, "w", 1) != 1 || close(ready) != 0)) _exit(1);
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
    if (Exists(SettingsFileName)) {
        const std::vector<uint8_t> bytes = FileBytes(SettingsFileName);
        std::string warning, kept;
        const PlayerSettings read = ParseSettingsText(std::string(bytes.begin(), bytes.end()), warning, kept);
        ASSERT_EQ(warning, "") << "Settings.json torn in round " << round;
        ASSERT_EQ(read.effectsLevel, read.musicLevel) << "Settings.json torn in round " << round;
        ASSERT_EQ(read.windowScale, read.musicLevel % 5) << "Settings.json torn in round " << round;
    }
    const std::string replayPath = std::string(KillReplayDir) + "/" + KillReplayName;
    if (Exists(replayPath.c_str())) {
        Replay read;
        std::string why;
        ASSERT_TRUE(ReadReplayFile(replayPath, read, why)) << "the replay torn in round " << round << ": " << why;
        ASSERT_EQ(read.frames.size(), read.endChecksum % 500 + 1) << "the replay torn in round " << round;
    }
    if (Exists(StageBestsFileName)) {
        const std::vector<uint8_t> bytes = FileBytes(StageBestsFileName);
        std::string warning;
        const StageBests read = ParseStageBests(std::string(bytes.begin(), bytes.end()), warning);
        ASSERT_EQ(warning, "") << "StageBests.json torn in round " << round;
        ASSERT_EQ(read.arcade.size(), 6u) << "StageBests.json torn in round " << round;
        for (int stage = 1; stage <= 6; ++stage) {
            ASSERT_EQ(read.arcade.at(stage), read.arcade.at(1)) << "StageBests.json torn in round " << round;
            ASSERT_EQ(read.story.at(stage), read.arcade.at(1)) << "StageBests.json torn in round " << round;
        }
    }
}

TEST(SavedDataKill, EveryKillLeavesAWholeOldOrNewRecord)
{
    const std::string dir = MakeTempDir("kill");
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            WriteForever(ready[1]);
        }
        close(ready[1]);
        // The kill lands while the files are being written again, not before
        // the first write (a loaded machine's syncs may take longer than the
        // kill's delay), so every round tests a rewrite.
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer stopped before writing every file once";
        close(ready[0]);
        usleep(random() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (const char* file : {"Config.dat", "SaveData.dat", "RankData.dat", SettingsFileName, StageBestsFileName}) {
            ASSERT_TRUE(Exists(file)) << file << " is gone after round " << round;
        }
        ExpectWholeRecords(round);
    }
}

} // namespace
