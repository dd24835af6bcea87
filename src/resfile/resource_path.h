// Making a resource path absolute the way archive matching needs it: one form
// with letters folded to upper case and "\" separators, to compare against
// archive names, and the components as written, to open real files on a
// case-sensitive file system. "." and ".." are resolved in both; Shift-JIS
// characters are kept whole, so a second byte of 0x5C never splits a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ResourcePath {
    std::string folded;                   // "\WORK\GAME\GRAPHIC\TITLE\TITLE.BMP"
    std::vector<std::string> components;  // {"work", "game", "graphic", "title", "Title.bmp"}
    std::vector<size_t> foldedEnds;       // where each component ends in `folded`
};

// `path` is relative to `currentDirectory` unless it starts with "/" or "\".
ResourcePath MakeResourcePath(std::string_view path, std::string_view currentDirectory);

// The real file-system path of the first `count` components ("" for none).
std::string RealPathPrefix(const ResourcePath& path, size_t count);
