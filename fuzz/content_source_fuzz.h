// Shared body of the content compiler's fuzz targets: the input is the whole
// source file of one definition format. Compiling must never crash or hang;
// a source that does not compile names at least one problem; one that does
// compiles to bytes the game reads, and decompiling those bytes gives a
// source that compiles to the very same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "content_formats.h"
#include "defs/definition_file.h"

inline int FuzzContentSource(const std::string& fileName, const uint8_t* data, size_t size)
{
    const std::string extension = fileName.substr(fileName.rfind('.'));
    const ContentFormat* format = FormatOf(fileName, extension);
    if (format == nullptr) std::abort();
    // The folder does not exist, so a map's external tileset is never found on disk.
    const std::string path = "fuzz-no-such-folder/" + fileName;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Problems problems;
    std::vector<uint8_t> bytes;
    if (!CompileSource(*format, path, text, bytes, problems)) {
        if (problems.empty()) std::abort();
        return 0;
    }
    std::string decompiled;
    Problems again;
    if (!DecompileBytes(*format, path, bytes, decompiled, again)) std::abort();
    // Decompiling writes a format's first kind of source (a Tiled XML map as JSON).
    const ContentFormat* written = FormatOf(fileName.substr(0, fileName.rfind('.')) + ".dat", ".dat");
    std::vector<uint8_t> recompiled;
    if (!CompileSource(*written, path, decompiled, recompiled, again) || recompiled != bytes) std::abort();
    return 0;
}

#define CONTENT_SOURCE_FUZZ_TARGET(fileName)                                \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) \
    {                                                                       \
        return FuzzContentSource(fileName, data, size);                     \
    }
