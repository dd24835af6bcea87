/*
 * Compiles a source folder inside a temporary scratch folder and keeps the result only when the
 * content tool succeeds. The tool writes into "next", the old "current" steps aside as "previous",
 * and "next" is then renamed to "current". MakeScratchFolder has to give the path first; after
 * that the state lives on the disk alone.
 */
#include "app/reload_scratch.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/source_compile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ManifestName = "mod.json";
constexpr const char* CurrentName = "current";
constexpr const char* FreshName = "next";
constexpr const char* ReplacedName = "previous";

} // namespace

std::vector<std::string> ReloadCompileArguments(const std::string& sourceDir, const std::string& outDir,
                                                const std::string& gameDir)
{
    std::error_code failure;
    // An error while looking gives false, so a folder that cannot be examined is taken for the
    // game's definition sources.
    if (fs::is_regular_file(fs::path(sourceDir) / ManifestName, failure)) {
        return {"mod", sourceDir, outDir, "--game", gameDir};
    }
    return {"compile", sourceDir, (fs::path(outDir) / "data").string()};
}

std::string MakeScratchFolder(std::string& error)
{
    std::error_code failure;
    fs::path temporary = fs::temp_directory_path(failure);
    if (failure) temporary = "/tmp";
    std::string pattern = (fs::absolute(temporary, failure) / "tessaroon-reload-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the same string is the path returned below.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder in " + temporary.string() + " for the compiled files: " + std::strerror(errno);
        return "";
    }
    return pattern;
}

std::string LastGoodCompile(const std::string& scratch) { return (fs::path(scratch) / CurrentName).string(); }

bool CompileIntoScratch(const std::string& tool, const std::string& sourceDir, const std::string& gameDir,
                        const std::string& scratch, std::string& messages)
{
    const fs::path fresh = fs::path(scratch) / FreshName;
    const fs::path current = fs::path(scratch) / CurrentName;
    const fs::path replaced = fs::path(scratch) / ReplacedName;
    std::error_code failure;
    // Whatever an earlier compile left half-made goes first.
    fs::remove_all(fresh, failure);
    fs::remove_all(replaced, failure);
    // Also false when a folder of that name is still there, so the tool does not start on top of
    // old output.
    if (!fs::create_directory(fresh, failure)) {
        messages = "cannot make " + fresh.string() + ": " + failure.message();
        return false;
    }
    if (!RunContentTool(tool, ReloadCompileArguments(sourceDir, fresh.string(), gameDir), messages)) {
        fs::remove_all(fresh, failure);
        return false;
    }
    messages.clear();  // what the tool wrote, in a folder the modder never sees
    const bool hadCompile = fs::exists(current, failure);
    // A folder cannot be renamed over one with files in it, so "current" has to move aside first.
    // On the first compile there is nothing to move.
    if (hadCompile) fs::rename(current, replaced, failure);
    if (!failure) fs::rename(fresh, current, failure);
    if (failure) {
        messages = "cannot keep the compiled files in " + scratch + ": " + failure.message();
        std::error_code ignored;
        // If the first rename failed, "current" is still in place; if the second did, it is gone
        // and "previous" goes back.
        if (hadCompile && !fs::exists(current, ignored)) fs::rename(replaced, current, ignored);
        fs::remove_all(fresh, ignored);
        return false;
    }
    fs::remove_all(replaced, failure);
    return true;
}

void RemoveScratchFolder(const std::string& scratch)
{
    // Empty is what MakeScratchFolder returns when it fails.
    if (scratch.empty()) return;
    std::error_code failure;
    fs::remove_all(scratch, failure);
}
