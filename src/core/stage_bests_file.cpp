// The stage bests' file beside the other saved files: read at start, written
// whole and atomically at each new best (the text itself: core/stage_bests.cpp).
#include "core/stage_bests.h"

#include "core/saved_data.h"
#include "core/saved_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t MaxBestsBytes = 64 * 1024;

} // namespace

void LoadStageBests()
{
    Bests = StageBests{};
    const std::string path = SavedDataPath(StageBestsFileName);
    std::vector<uint8_t> bytes;
    if (LoadSavedFile(path, MaxBestsBytes, bytes) != SavedFileRead::Read) return;  // missing: no bests yet
    std::string warning;
    Bests = ParseStageBests(std::string(bytes.begin(), bytes.end()), warning);
    if (!warning.empty()) std::fprintf(stderr, "Tessaroon: warning: %s: %s\n", path.c_str(), warning.c_str());
}

bool WriteStageBests()
{
    if (SavedDataFrozen) return true;
    const std::string text = FormatStageBests(Bests);
    const std::string path = SavedDataPath(StageBestsFileName);
    return WriteSavedFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
