// Fuzzes the headless runner's input-script reader. A script either reads or
// names its bad line; one that reads is in frame order, and walking it gives
// at each frame the last change made at or before it.
#include "input_script.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputScript script;
    std::string error;
    if (!ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), script, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    InputCursor cursor;
    for (size_t i = 0; i < script.changes.size(); ++i) {
        const ScriptedFrameInput& change = script.changes[i];
        if (i > 0 && change.frame < script.changes[i - 1].frame) std::abort();
        if (i + 1 < script.changes.size() && script.changes[i + 1].frame == change.frame) continue;
        const ScriptedFrameInput now = InputAtFrame(script, cursor, change.frame);
        if (now.mask != change.mask || now.escape != change.escape) std::abort();
    }
    return 0;
}
