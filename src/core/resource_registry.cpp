/*
 * Loads the common pictures and sounds and gives them out by kind and index. Loading fills both
 * halves of Resources: a list of handles per kind, and one map from path to index. LookupResource
 * turns a name into an index, which ResourceHandle or PlaySoundByIndex then turns into a handle.
 * Until loading has run both halves are empty, so these calls give -1.
 */
#include "core/resource_registry.h"

#include "defs/common_file_table.h"
#include "platform/platform.h"

ResourceRegistry Resources;

namespace {

// These must match the folders in the common file table's paths, because the map's keys are whole
// paths without their extension.
const char* KindPrefix(int kind)
{
    switch (kind) {
    case ResourceBackground: return "graphic/Adventure/bg";
    case ResourceStand: return "graphic/Adventure/stand";
    case ResourceFace: return "graphic/face";
    case ResourceEvent: return "graphic/Adventure/event";
    case ResourceSound: return "sound";
    default: return nullptr;
    }
}

constexpr int SoundEffectBuffers = 3;

} // namespace

std::string RemoveExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot in a folder's name is no extension: "bg.old/room" comes back whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

void LoadCommonResources(const CommonFileTable& table)
{
    // All kinds share the name map, so if a path stood in two lists, the list loaded earlier here
    // would set its index.
    static const int loadOrder[] = {ResourceFace, ResourceSound, ResourceEvent, ResourceBackground, ResourceStand};
    for (int kind : loadOrder) {
        std::vector<int> handles;
        // A table with too few lists leaves the kind with no handles.
        if (kind < static_cast<int>(table.lists.size())) {
            const std::vector<std::string>& paths = table.lists[kind];
            handles.reserve(paths.size());
            for (size_t i = 0; i < paths.size(); ++i) {
                handles.push_back(kind == ResourceSound ? LoadSound(paths[i], SoundEffectBuffers) : LoadPicture(paths[i]));
                // A name already present keeps its first index.
                Resources.names.emplace(RemoveExtension(paths[i]), static_cast<int>(i));
            }
        }
        Resources.tables[kind] = std::move(handles);
    }
}

int LookupResource(int kind, const std::string& name)
{
    const char* prefix = KindPrefix(kind);
    if (!prefix) return -1;
    const auto it = Resources.names.find(std::string(prefix) + "/" + name);
    // Face "a01" is sought as "graphic/face/a01". The result is a position in the kind's list, not
    // a handle.
    return it == Resources.names.end() ? -1 : it->second;
}

int ResourceHandle(int kind, int index)
{
    // Kind 0 has an entry in the array but is never loaded, so it is refused with the rest.
    if (kind <= 0 || kind >= ResourceKindCount) return -1;
    const std::vector<int>& table = Resources.tables[kind];
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : -1;
}

int PlaySoundByIndex(int index)
{
    const std::vector<int>& sounds = Resources.tables[ResourceSound];
    if (index < 0 || index >= static_cast<int>(sounds.size())) return -1;
    return PlaySound(sounds[index], false);
}
