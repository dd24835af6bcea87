/*
 * Folds numbers, text and file bytes into one running checksum. GameStateChecksum feeds it the
 * play state in memory, ContentChecksum the names and bytes of files on the disk. The order of the
 * values is part of the result, so adding, removing or moving a field gives other sums than those
 * stored in existing replays.
 */
#include "app/replay_state.h"

#include "actors/effects.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "adventure/scenario_player.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/rank_table.h"
#include "core/replay_file.h"
#include "resfile/resource_overlay.h"
#include "world/action_state.h"
#include "world/map.h"
#include "world/masks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each call carries on from the crc the one before left, so one Fold gives one number for
// everything put through it.
struct Fold {
    uint32_t crc = 0;
    void Ints(std::initializer_list<int32_t> values)
    {
        for (const int32_t value : values) {
            uint8_t bytes[4];
            // Shifting puts the low byte first whatever the machine's byte order: 258 goes in as
            // 2, 1, 0, 0, and -1 as four times 255.
            for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
            crc = Crc32(bytes, 4, crc);
        }
    }
    void Actor(const ::Actor& a)
    {
        Ints({a.x, a.y, a.life, a.frameIndex, a.frameTick, a.currentMotion, a.requestedMotion, a.facing,
              a.riseCounter, a.blinkTimer, a.stunTimer});
    }
    void Bytes(const std::string& text) { crc = Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size(), crc); }
    void Bytes(const std::vector<uint8_t>& bytes) { crc = Crc32(bytes.data(), bytes.size(), crc); }
};

// The four suffixes count anywhere in the path when a dot follows them, while MaskBody must end
// it.
bool IsMaskName(const std::string& name)
{
    for (const char* suffix : {MaskHit, MaskObstacle, MaskWeak, MaskAttack}) {
        if (name.find(std::string(suffix) + ".") != std::string::npos) return true;
    }
    return name.ends_with(MaskBody);
}

// The files that decide play in the game folder `root` ("" for the working
// directory) or a mod folder, as paths relative to it: the definitions and the
// loose hit masks, in one order on every machine.
std::vector<std::string> PlayFiles(const std::string& root)
{
    namespace fs = std::filesystem;
    const fs::path base = root.empty() ? fs::path(".") : fs::path(root);
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder sets the error and the loop does not run, so a mod without data or without
    // graphic simply adds nothing for it.
    for (fs::recursive_directory_iterator it(base / "data", error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(base).generic_string());
    }
    for (fs::recursive_directory_iterator it(base / "graphic", error), end; !error && it != end; it.increment(error)) {
        const std::string path = it->path().lexically_relative(base).generic_string();
        if (it->is_regular_file(error) && IsMaskName(path)) files.push_back(path);
    }
    // A directory walk has no fixed order, and the sum depends on the order.
    std::sort(files.begin(), files.end());
    return files;
}

void FoldFiles(Fold& fold, const std::string& root, const std::string& label)
{
    for (const std::string& path : PlayFiles(root)) {
        // Read as the loose files they were listed as, whatever archives the game has been told of.
        std::ifstream in(root.empty() ? path : root + "/" + path, std::ios::binary);
        // A file that cannot be opened reads as empty; its name still counts.
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        fold.Bytes(label + path);
        fold.Bytes(bytes);
    }
}

} // namespace

uint32_t GameStateChecksum()
{
    Fold fold;
    fold.Ints({Scene, PlayMode, StageIndex, StageCount, Paused, StoryProgress, DifficultyDivisor, LastScore, Score,
               ActionState, ControlLock, RemainingTime, ScrollX, ScrollY, AdventureStep, FadeMode, FrameCounter});
    fold.Ints({GamePlayer.lives, GamePlayer.weapon, GamePlayer.weaponUses});
    fold.Actor(GamePlayer.actor);
    // The count goes in before the list, so that entries of one list cannot pass for those of the
    // next.
    fold.Ints({static_cast<int32_t>(Enemies.size())});
    for (const Enemy& enemy : Enemies) {
        fold.Ints({enemy.kind, enemy.guard, enemy.repeat});
        fold.Actor(enemy.actor);
    }
    fold.Ints({static_cast<int32_t>(Effects.size())});
    for (const Effect& e : Effects) fold.Ints({e.kind, e.state, e.frameIndex, e.side, e.x, e.y, e.vx, e.vy});
    fold.Ints({static_cast<int32_t>(Items.size())});
    for (const Item& item : Items) fold.Ints({item.kind, item.x, item.y});
    for (const RankEntry& row : RankTable) fold.Ints({static_cast<int32_t>(row.score)});
    return fold.crc;
}

// The game's own files are found from the working directory, so that must be the game folder when
// this is called. Every call reads all the files again.
uint32_t ContentChecksum()
{
    Fold fold;
    FoldFiles(fold, "", "");
    // The mods playing decide play as well, each in its place (none: the game's sum alone).
    const std::vector<std::string>& mods = ResourceOverlays();
    // The place is part of each name: a mod's file goes in as "mod 0:data/..." when first and "mod
    // 1:data/..." when second, so swapping two mods changes the sum.
    for (size_t i = 0; i < mods.size(); ++i) FoldFiles(fold, mods[i], "mod " + std::to_string(i) + ":");
    return fold.crc;
}
