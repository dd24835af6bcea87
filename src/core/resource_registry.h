// The common pictures and sounds named by the common file table: adventure
// backgrounds, standing pictures, faces, event pictures and sound effects.
#pragma once

#include <map>
#include <string>
#include <vector>

struct CommonFileTable;

enum ResourceKind : int {
    ResourceBackground = 1,
    ResourceStand = 2,
    ResourceFace = 3,
    ResourceEvent = 4,
    ResourceSound = 5,
    ResourceKindCount = 6,
};

struct ResourceRegistry {
    // Handles per kind (entry 0 unused), in the order of the common file table's lists.
    std::vector<int> tables[ResourceKindCount];
    // Path without extension -> index in its kind's table; shared by all kinds.
    std::map<std::string, int> names;
};
extern ResourceRegistry Resources;

// Loads lists 1 to 5 of the table (in the order 3, 5, 4, 1, 2).
void LoadCommonResources(const CommonFileTable& table);

// Index of prefix(kind) + "/" + name, or -1.
int LookupResource(int kind, const std::string& name);
// The handle at `index` of a kind's table, or -1 outside it.
int ResourceHandle(int kind, int index);

// Plays sound effect `index` from its start; -1 and nothing played outside the table.
int PlaySoundByIndex(int index);

// "graphic/title/Title.bmp" -> "graphic/title/Title": the last '.' of the last
// path component and what follows it go.
std::string RemoveExtension(const std::string& path);
