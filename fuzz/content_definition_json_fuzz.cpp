// Fuzzes the content compiler's readers of the JSON definition files. The
// first byte picks the file (so one target covers the five formats and its
// corpus mixes them); the rest is the file's text.
#include "content_source_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const Files[] = {"ActPlayer.json", "CmnFileDat.json", "ActEffect.json", "ActGimmick.json",
                                        "ActGimmickMove.json"};
    if (size == 0) return 0;
    return FuzzContentSource(Files[data[0] % std::size(Files)], data + 1, size - 1);
}
