// Fuzzes the reader of "StageBests.json". Any text gives bests (what is wrong
// left out); what is written from them reads back to the same bests, whole.
#include "core/stage_bests.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string warning;
    const StageBests bests = ParseStageBests(std::string(reinterpret_cast<const char*>(data), size), warning);
    const std::string written = FormatStageBests(bests);
    std::string warningAgain;
    const StageBests again = ParseStageBests(written, warningAgain);
    if (again.arcade != bests.arcade || again.story != bests.story || !warningAgain.empty()) std::abort();
    if (FormatStageBests(again) != written) std::abort();
    return 0;
}
