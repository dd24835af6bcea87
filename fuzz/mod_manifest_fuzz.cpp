// The mod manifest reader on any bytes: it never crashes and what it accepts
// always has an id that is safe as a folder name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/mod_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ModManifest manifest;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (ParseModManifest(text, manifest, error)) {
        if (!IsModId(manifest.id) || manifest.id.find('/') != std::string::npos || manifest.id == "..") std::abort();
        ModFitsGameVersion(manifest.gameVersion, "1.0.0");
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
