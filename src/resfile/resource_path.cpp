/*
 * Turns a path and a current directory into a list of clean components plus one case-folded string
 * for comparing. The directory's components go in first and the path's after them, so ".." in the
 * path can climb out of the directory. The original spelling is kept in the components, from which
 * a real path of any depth can be rebuilt.
 */
#include "resfile/resource_path.h"

#include <algorithm>

#include "resfile/archive_name.h"

namespace {

// The game's paths split at "/" and "\" outside Shift-JIS pairs; the working
// directory is a Linux path, where only "/" separates and "\" is a plain byte.
size_t ComponentLength(std::string_view text, bool gamePath)
{
    // With no "/" left, find gives npos and the minimum takes the rest of the text.
    return gamePath ? PathComponentLength(text) : std::min(text.find('/'), text.size());
}

void AppendComponents(std::string_view text, bool gamePath, std::vector<std::string>& components)
{
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '/' || (gamePath && text[pos] == '\\')) {
            ++pos;
            continue;
        }
        size_t length = ComponentLength(text.substr(pos), gamePath);
        std::string_view component = text.substr(pos, length);
        pos += length;
        if (component == ".") continue;
        if (component == "..") {
            if (!components.empty()) components.pop_back();  // above the root is still the root
            continue;
        }
        components.emplace_back(component);
    }
}

} // namespace

ResourcePath MakeResourcePath(std::string_view path, std::string_view currentDirectory)
{
    ResourcePath result;
    bool absolute = !path.empty() && IsPathSeparator(path[0]);
    if (!absolute) AppendComponents(currentDirectory, false, result.components);
    AppendComponents(path, true, result.components);
    for (const std::string& component : result.components) {
        result.folded += '\\';
        result.folded += FoldNameCase(component);
        // Marks where each component ends in `folded`, so a prefix of whole folders can be cut
        // without searching: "ab" and "cde" give ends 3 and 7.
        result.foldedEnds.push_back(result.folded.size());
    }
    return result;
}

std::string RealPathPrefix(const ResourcePath& path, size_t count)
{
    // A count of 0 gives an empty string rather than "/", and a count beyond the components gives
    // the full path.
    std::string real;
    for (size_t i = 0; i < count && i < path.components.size(); ++i) {
        real += '/';
        real += path.components[i];
    }
    return real;
}
