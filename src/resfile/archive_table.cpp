/*
 * Keeps open archives in a fixed array of slots, so that files opened from the same path share one
 * loaded archive. Callers pair AcquireArchive with ReleaseArchive and use the returned index in
 * between; a slot with references is not closed here, so its index stays valid.
 */
#include "resfile/archive_table.h"

#include <array>

namespace {

struct ArchiveSlot {
    bool used = false;
    std::string path;
    Archive archive;
    int references = 0;
};

std::array<ArchiveSlot, MaxOpenArchives> ArchiveSlots;

int FindSlotByPath(const std::string& path)
{
    for (int i = 0; i < MaxOpenArchives; ++i) {
        if (ArchiveSlots[i].used && ArchiveSlots[i].path == path) return i;
    }
    return -1;
}

int FindFreeSlot()
{
    for (int i = 0; i < MaxOpenArchives; ++i) {
        if (!ArchiveSlots[i].used) return i;
    }
    return -1;
}

void CloseSlot(ArchiveSlot& slot)
{
    CloseArchive(slot.archive);
    slot = ArchiveSlot{};
}

} // namespace

// When the path is already open, `key` is not looked at: the archive keeps the key it was loaded
// with. An archive with no references left is revived the same way, without being read again.
int AcquireArchive(const std::string& filePath, const ArchiveKey& key)
{
    int slot = FindSlotByPath(filePath);
    if (slot < 0) {
        slot = FindFreeSlot();
        if (slot < 0) {
            CloseUnusedArchives();
            slot = FindFreeSlot();
        }
        if (slot < 0) return -1;
        FileSource source;
        Archive archive;
        // Loading into a local archive leaves the slot free when opening fails.
        if (!OpenFileSource(filePath, source) || !LoadArchive(std::move(source), key, archive)) return -1;
        ArchiveSlots[slot].used = true;
        ArchiveSlots[slot].path = filePath;
        ArchiveSlots[slot].archive = std::move(archive);
    }
    ++ArchiveSlots[slot].references;
    return slot;
}

void ReleaseArchive(int slot)
{
    if (slot < 0 || slot >= MaxOpenArchives || !ArchiveSlots[slot].used) return;
    if (ArchiveSlots[slot].references > 0) --ArchiveSlots[slot].references;
}

// Does no range check, so pass only an index that AcquireArchive returned and that is still
// referenced.
const Archive& ArchiveInSlot(int slot) { return ArchiveSlots[slot].archive; }

void CloseUnusedArchives()
{
    for (ArchiveSlot& slot : ArchiveSlots) {
        if (slot.used && slot.references == 0) CloseSlot(slot);
    }
}

int OpenArchiveCount()
{
    int count = 0;
    for (const ArchiveSlot& slot : ArchiveSlots) count += slot.used ? 1 : 0;
    return count;
}
