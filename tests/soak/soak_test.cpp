// The monkey soak: the bundled game, headless, driven by seeded random input
// through every scene for TESSAROON_SOAK_FRAMES frames (50,000 unless set).
// Nothing may crash; the live lists, mixer channels and heap stay under fixed
// bounds; the live picture handles and decoded pictures seen on a stage in the
// second half of the run stay within what the same stage needed in the first
// half, and the heap in play (less the lazily made textures) within the first
// half's peak, so nothing grows with play. Under the sanitizers the leak
// check runs at exit.
#include "soak/monkey.h"
#include "soak/soak_watch.h"

#include "app/game.h"
#include "core/game_state.h"
#include "stage/action_flow.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr long DefaultFrames = 50000;
constexpr long FullCoverageFrames = 50000;
constexpr long ProgressEvery = 50000;  // long runs say how far they are
constexpr size_t EnemyBound = 256, EffectBound = 4096, ItemBound = 256, StageObjectBound = 512;
constexpr size_t HeapBound = 80u << 20;
// Channels grow only while sounds overlap; loaded sounds are freed with their stage.
constexpr int ChannelBound = 256;
constexpr size_t SoundBound = 512;
// Textures are made on first use for each look of a picture (mirrored, cut
// out, blended), so late in a run a stage may hold more of them than it did
// early on: the per-stage comparison leaves their pixels out.
constexpr size_t HeapSlack = 4u << 20;

long EnvNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atol(text) : fallback;
}

fs::path GameDir()
{
    const char* dir = std::getenv("TESSAROON_SOAK_GAME");
    return dir != nullptr && *dir != '\0' ? fs::path(dir) : fs::path(TESSAROON_BUILD_DIR) / "game";
}

int CountStageFiles(const fs::path& game)
{
    int count = 0;
    while (fs::exists(game / "data" / ("ActStage" + std::to_string(count) + ".dat"))) ++count;
    return count;
}

// A working directory that shares the bundled game's files but keeps its own
// saved data: story progress up to the last stage, so the stage select offers
// every stage.
fs::path MakeWorkDir(const fs::path& game, int stageCount)
{
    fs::path work = fs::temp_directory_path() / ("tessaroon-soak-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    for (const char* part : {"data", "graphic", "sound"}) {
        if (fs::exists(game / part)) fs::create_directory_symlink(fs::absolute(game / part), work / part);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
        if (entry.path().extension() == ".pac") fs::create_symlink(fs::absolute(entry.path()), work / entry.path().filename());
    }
    const int progress = std::max(stageCount - 1, 0);
    std::ofstream save(work / "SaveData.dat", std::ios::binary);
    for (int shift = 0; shift < 32; shift += 8) save.put(static_cast<char>((progress >> shift) & 0xff));
    return work;
}

// Per stage, the largest figure seen in each half of the run.
struct StageFigures {
    size_t handles[2] = {0, 0}, sources[2] = {0, 0}, textures[2] = {0, 0}, heap[2] = {0, 0}, sounds[2] = {0, 0};
    int channels[2] = {0, 0};
};

struct SoakRecord {
    SoakSample peak;
    std::map<int, StageFigures> stages;
    SceneFrames scenes;
    int restarts = 0;
};

void Note(SoakRecord& record, const SoakSample& sample, bool secondHalf)
{
    SoakSample& peak = record.peak;
    peak.enemies = std::max(peak.enemies, sample.enemies);
    peak.effects = std::max(peak.effects, sample.effects);
    peak.items = std::max(peak.items, sample.items);
    peak.stageObjects = std::max(peak.stageObjects, sample.stageObjects);
    peak.pictureHandles = std::max(peak.pictureHandles, sample.pictureHandles);
    peak.mixerChannels = std::max(peak.mixerChannels, sample.mixerChannels);
    peak.sounds = std::max(peak.sounds, sample.sounds);
    peak.heapBytes = std::max(peak.heapBytes, sample.heapBytes);
    if (Scene != SceneAction || ActionState != Playing || Paused != 0) return;
    StageFigures& figures = record.stages[CurrentStage];
    const int half = secondHalf ? 1 : 0;
    figures.handles[half] = std::max(figures.handles[half], sample.pictureHandles);
    figures.sources[half] = std::max(figures.sources[half], sample.pictureSources);
    figures.textures[half] = std::max(figures.textures[half], sample.textures);
    figures.heap[half] = std::max(figures.heap[half], sample.heapBytes - std::min(sample.heapBytes, sample.textureBytes));
    figures.channels[half] = std::max(figures.channels[half], sample.mixerChannels);
    figures.sounds[half] = std::max(figures.sounds[half], sample.sounds);
}


void PrintRecord(const SoakRecord& record, long frames)
{
    const SoakSample& peak = record.peak;
    std::printf("soak: %ld frames, %d restarts; peaks: %zu enemies, %zu effects, %zu items, %zu stage objects, "
                "%zu picture handles, %zu sounds, %d mixer channels, %.1f MB heap\n",
                frames, record.restarts, peak.enemies, peak.effects, peak.items, peak.stageObjects,
                peak.pictureHandles, peak.sounds, peak.mixerChannels, peak.heapBytes / 1048576.0);
    for (const auto& [scene, count] : record.scenes) std::printf("soak: scene %-16s %ld frames\n", scene.c_str(), count);
    for (const auto& [stage, f] : record.stages) {
        std::printf("soak: stage %d (first/second half) handles %zu/%zu sources %zu/%zu textures %zu/%zu "
                    "channels %d/%d heap without textures %.1f/%.1f MB\n", stage, f.handles[0], f.handles[1], f.sources[0],
                    f.sources[1], f.textures[0], f.textures[1], f.channels[0], f.channels[1],
                    f.heap[0] / 1048576.0, f.heap[1] / 1048576.0);
    }
}

TEST(Soak, MonkeyPlaysEverySceneWithinBounds)
{
    const fs::path game = GameDir();
    if (!fs::exists(game / "data" / "CmnFileDat.dat")) {
        GTEST_SKIP() << "the bundled game is not built at " << game << " (build the 'game' target)";
    }
    const long frames = EnvNumber("TESSAROON_SOAK_FRAMES", DefaultFrames);
    const uint32_t seed = static_cast<uint32_t>(EnvNumber("TESSAROON_SOAK_SEED", 20240601));
    const int stageCount = CountStageFiles(game);
    const fs::path work = MakeWorkDir(game, stageCount);
    const fs::path before = fs::current_path();

    Monkey monkey = MakeMonkey(seed);
    SoakRecord record;
    ASSERT_EQ(StartHeadlessGame(work.string(), seed), ExitOrderly);
    for (long frame = 0; frame < frames; ++frame) {
        DirectMonkeyRun(monkey, stageCount);
        SetScriptedInput(NextMonkeyMask(monkey), false);
        ++record.scenes[CurrentSceneName()];
        if (!RunFrame()) {
            // The menu's quit item: start again, as a player would.
            EndGame();
            ++record.restarts;
            monkey.atTitleMenu = false;
            ASSERT_EQ(StartHeadlessGame(work.string(), seed + static_cast<unsigned>(record.restarts)), ExitOrderly);
        }
        const SoakSample sample = TakeSoakSample();
        if (frames > ProgressEvery && frame % ProgressEvery == 0) {
            std::printf("soak: frame %ld, %s, %.1f MB heap, %zu picture handles\n", frame, CurrentSceneName().c_str(),
                        sample.heapBytes / 1048576.0, sample.pictureHandles);
            std::fflush(stdout);
        }
        Note(record, sample, frame >= frames / 2);
        ASSERT_LE(sample.enemies, EnemyBound) << "frame " << frame;
        ASSERT_LE(sample.effects, EffectBound) << "frame " << frame;
        ASSERT_LE(sample.items, ItemBound) << "frame " << frame;
        ASSERT_LE(sample.stageObjects, StageObjectBound) << "frame " << frame;
        ASSERT_LE(sample.heapBytes, HeapBound) << "frame " << frame;
        ASSERT_LE(sample.mixerChannels, ChannelBound) << "frame " << frame;
        ASSERT_LE(sample.sounds, SoundBound) << "frame " << frame;
    }
    EndGame();
    fs::current_path(before);
    fs::remove_all(work);
    PrintRecord(record, frames);

    for (const auto& [stage, f] : record.stages) {
        if (f.handles[0] == 0 || f.handles[1] == 0) continue;  // not seen in both halves
        EXPECT_LE(f.handles[1], f.handles[0]) << "live picture handles grew on stage " << stage;
        EXPECT_LE(f.sources[1], f.sources[0]) << "decoded pictures grew on stage " << stage;
        EXPECT_LE(f.sounds[1], f.sounds[0]) << "loaded sounds grew on stage " << stage;
    }
    // The heap (less textures) over the whole second half within the first half's peak.
    size_t heapPeak[2] = {0, 0};
    for (const auto& [stage, f] : record.stages) {
        heapPeak[0] = std::max(heapPeak[0], f.heap[0]);
        heapPeak[1] = std::max(heapPeak[1], f.heap[1]);
    }
    EXPECT_LE(heapPeak[1], heapPeak[0] + HeapSlack) << "the heap grew during play";
    if (frames >= FullCoverageFrames) {
        for (const char* scene : {"title", "configuration", "high scores", "stage select", "scenario", "stage",
                                  "pause", "game over", "boss defeated", "results", "ending"}) {
            EXPECT_GT(record.scenes[scene], 0) << "the monkey never reached the " << scene;
        }
    }
}

} // namespace
