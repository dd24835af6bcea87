// Fuzzes the content compiler's reader of a mod's manifest, mod.json. Reading
// must never crash or hang; a manifest refused names at least one problem, and
// one taken has an id as the manifest allows it and the three texts it needs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mod_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Problems problems;
    ModManifest manifest;
    if (!ReadModManifest(text, "mod.json", manifest, problems)) {
        if (problems.empty()) std::abort();
        return 0;
    }
    if (!IsModId(manifest.id) || manifest.name.empty() || manifest.version.empty() || manifest.gameVersion.empty()) {
        std::abort();
    }
    return 0;
}
