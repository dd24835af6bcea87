/*
 * Keeps the lowest frame count per stage in one ordered map for each mode, and turns both maps
 * into JSON text and back. Parsing judges entries one by one, so a bad entry costs only itself and
 * a warning while its neighbours are kept. Lookups and updates work on the StageBests passed in.
 * KeepIfBest changes memory only; a new best in Bests reaches the disk when WriteStageBests
 * formats it afterwards.
 */
#include "core/stage_bests.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Json = nlohmann::json;

constexpr int HighestStage = 99;
constexpr const char* ModeKeys[2] = {"arcade", "story"};

std::map<int, int>& Times(StageBests& bests, BestMode mode) { return mode == BestMode::Story ? bests.story : bests.arcade; }

// {"1": 4210, ...} into `times`; what is not a stage number with a time is left out.
bool ReadTimes(const Json& object, std::map<int, int>& times)
{
    if (!object.is_object()) return false;
    bool good = true;
    for (auto item = object.begin(); item != object.end(); ++item) {
        int stage = 0;
        const std::string& key = item.key();
        const auto [end, failed] = std::from_chars(key.data(), key.data() + key.size(), stage);
        // The number must use up the whole key: "12a" parses as 12 but stops before the "a", so it
        // becomes 0, which the range test below turns away.
        if (failed != std::errc() || end != key.data() + key.size()) stage = 0;
        // Compared as long long before the narrowing get<int>, so 3000000000 is refused rather
        // than wrapped; 4210.0 is a float and is refused too.
        const bool time = item->is_number_integer() && item->get<long long>() > 0 && item->get<long long>() <= INT32_MAX;
        if (stage < 1 || stage > HighestStage || !time) {
            good = false;
            continue;
        }
        times[stage] = item->get<int>();
    }
    return good;
}

} // namespace

StageBests Bests;

std::optional<int> BestTime(const StageBests& bests, BestMode mode, int stage)
{
    const std::map<int, int>& times = mode == BestMode::Story ? bests.story : bests.arcade;
    const auto found = times.find(stage);
    if (found == times.end()) return std::nullopt;
    return found->second;
}

bool KeepIfBest(StageBests& bests, BestMode mode, int stage, int frames)
{
    if (frames <= 0 || stage < 1 || stage > HighestStage) return false;
    const std::optional<int> best = BestTime(bests, mode, stage);
    // A tie is not a new best and leaves the map as it was.
    if (best && *best <= frames) return false;
    Times(bests, mode)[stage] = frames;
    return true;
}

StageBests ParseStageBests(const std::string& text, std::string& warning)
{
    StageBests bests;
    warning.clear();
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warning = "not a JSON object; no best times are read from it";
        return bests;
    }
    for (const BestMode mode : {BestMode::Arcade, BestMode::Story}) {
        const char* key = ModeKeys[mode == BestMode::Story ? 1 : 0];
        const auto found = root.find(key);
        if (found != root.end() && !ReadTimes(*found, Times(bests, mode))) {
            if (!warning.empty()) warning += "; ";
            warning += std::string("\"") + key + "\" holds entries that are not a stage number with a time in frames";
        }
    }
    return bests;
}

std::string FormatStageBests(const StageBests& bests)
{
    Json root = Json::object();
    for (const BestMode mode : {BestMode::Arcade, BestMode::Story}) {
        Json times = Json::object();
        for (const auto& [stage, frames] : mode == BestMode::Story ? bests.story : bests.arcade) {
            // Keys are strings here, so the file lists them in text order, "10" before "2";
            // reading puts them back in number order.
            times[std::to_string(stage)] = frames;
        }
        root[ModeKeys[mode == BestMode::Story ? 1 : 0]] = times;
    }
    return root.dump(2) + "\n";
}
