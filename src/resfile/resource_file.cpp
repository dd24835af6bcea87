/*
 * Gives callers integer handles to resources, each an index into one fixed table of slots shared
 * by the whole process. Opening resolves the path, then prepares one of three sources: a loose
 * file, a stored archive entry read in place, or a compressed entry unpacked in full into the
 * slot. Reads and seeks share the slot's position, which stays between 0 and the size. An archive
 * slot obtained by resolving is released when the open fails or the handle is closed, so each
 * successful open needs one close.
 */
#include "resfile/resource_file.h"

#include <algorithm>
#include <array>
#include <new>

#include "resfile/archive_table.h"
#include "resfile/resource_resolve.h"

namespace {

struct ResourceSlot {
    bool used = false;
    // Stays -1 for a loose file. The number is kept for the slot's whole life because stored
    // entries are read through it and closing releases it.
    int archiveSlot = -1;         // >= 0: an archive entry
    ArchiveFileEntry entry;
    bool buffered = false;        // compressed entries live decompressed in `buffer`
    std::vector<uint8_t> buffer;
    FileSource loose;             // loose files are read on demand through this
    uint64_t size = 0;
    uint64_t position = 0;
    bool atEnd = false;
};

std::array<ResourceSlot, MaxOpenResourceFiles> ResourceSlots;

ResourceSlot* SlotFor(int handle)
{
    if (handle < 0 || handle >= MaxOpenResourceFiles || !ResourceSlots[handle].used) return nullptr;
    return &ResourceSlots[handle];
}

bool OpenArchiveEntry(const ResolvedResource& resolved, ResourceSlot& slot)
{
    const Archive& archive = ArchiveInSlot(resolved.archiveSlot);
    slot.archiveSlot = resolved.archiveSlot;
    slot.entry = resolved.entry;
    slot.size = resolved.entry.dataSize;
    uint64_t offset = 0;
    // A stored entry is only checked here for a data offset that can be found; the offset itself
    // is dropped and the bytes are read later, on demand.
    if (!IsCompressedEntry(resolved.entry)) return EntryDataOffset(archive, resolved.entry, offset);
    slot.buffered = true;
    try {
        return ReadArchiveEntry(archive, resolved.entry, slot.buffer);
    } catch (const std::bad_alloc&) {
        return false;  // a declared size beyond what this machine can hold
    }
}

// The caller must already have cut `size` to what remains after the position, since the buffered
// branch copies without a check. The other two branches are all or nothing: a failed read counts
// as 0 bytes, even if part of `out` was written.
size_t ReadSlotBytes(const ResourceSlot& slot, uint8_t* out, size_t size)
{
    if (slot.buffered) {
        std::copy_n(slot.buffer.data() + slot.position, size, out);
        return size;
    }
    if (slot.archiveSlot >= 0) {
        return ReadStoredEntryBytes(ArchiveInSlot(slot.archiveSlot), slot.entry, slot.position, size, out) ? size : 0;
    }
    return ReadSourceBytes(slot.loose, slot.position, size, out) ? size : 0;
}

} // namespace

void ConfigureResourceArchives(const std::string& extension, const std::string& keyString)
{
    SetArchiveSettings(extension, DeriveArchiveKey(keyString));
}

const char* DefaultArchiveKey() { return TESSAROON_ARCHIVE_KEY; }

int OpenResourceFile(const std::string& path)
{
    auto free = std::find_if(ResourceSlots.begin(), ResourceSlots.end(), [](const ResourceSlot& s) { return !s.used; });
    if (free == ResourceSlots.end()) return -1;
    ResolvedResource resolved;
    if (!ResolveResource(path, resolved)) return -1;
    // Filled locally and moved into the table only on success, so a failed open leaves the table
    // entry free.
    ResourceSlot slot;
    bool opened = resolved.archiveSlot >= 0 ? OpenArchiveEntry(resolved, slot)
                                            : OpenFileSource(resolved.loosePath, slot.loose);
    if (opened && resolved.archiveSlot < 0) slot.size = slot.loose.size;
    if (!opened) {
        ReleaseArchive(resolved.archiveSlot);
        return -1;
    }
    slot.used = true;
    *free = std::move(slot);
    return static_cast<int>(free - ResourceSlots.begin());
}

size_t ReadResourceBytes(int handle, void* buffer, size_t size, size_t count)
{
    ResourceSlot* slot = SlotFor(handle);
    if (!slot || !buffer) return 0;
    size_t wanted = 0;
    // A product too large for size_t becomes the largest request, which the next step cuts to the
    // bytes remaining.
    if (__builtin_mul_overflow(size, count, &wanted)) wanted = SIZE_MAX;
    uint64_t remaining = slot->size - slot->position;
    size_t take = static_cast<size_t>(std::min<uint64_t>(wanted, remaining));
    size_t got = ReadSlotBytes(*slot, static_cast<uint8_t*>(buffer), take);
    slot->position += got;
    // Reaching the end exactly is enough; no read past it is needed. With 10 bytes and the
    // position at 6, a request for 2 items of 4 takes 4 bytes, moves to 10 and sets the flag. A
    // request for zero bytes never sets it.
    if (wanted != 0 && slot->position == slot->size) slot->atEnd = true;
    return got;
}

bool SeekResourceFile(int handle, int64_t offset, ResourceSeekOrigin origin)
{
    ResourceSlot* slot = SlotFor(handle);
    if (!slot) return false;
    int64_t size = static_cast<int64_t>(slot->size);
    int64_t base = origin == ResourceSeekOrigin::Start ? 0
                   : origin == ResourceSeekOrigin::Current ? static_cast<int64_t>(slot->position)
                                                           : size;
    int64_t target = 0;
    // On overflow the sign of the offset tells which end was overshot. Otherwise the sum is
    // clamped: in a 100-byte resource, End with -30 gives 70 and Start with 500 gives 100.
    if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
    slot->position = static_cast<uint64_t>(std::clamp<int64_t>(target, 0, size));
    slot->atEnd = false;
    return true;
}

int64_t TellResourceFile(int handle)
{
    ResourceSlot* slot = SlotFor(handle);
    return slot ? static_cast<int64_t>(slot->position) : -1;
}

int64_t ResourceFileSize(int handle)
{
    ResourceSlot* slot = SlotFor(handle);
    return slot ? static_cast<int64_t>(slot->size) : -1;
}

bool ResourceFileAtEnd(int handle)
{
    ResourceSlot* slot = SlotFor(handle);
    return slot && slot->atEnd;
}

void CloseResourceFile(int handle)
{
    // Clearing the slot frees its buffer and makes the handle number available to the next open,
    // so a handle kept after closing may come to name another resource.
    ResourceSlot* slot = SlotFor(handle);
    if (!slot) return;
    CloseFileSource(slot->loose);
    ReleaseArchive(slot->archiveSlot);
    *slot = ResourceSlot{};
}

bool ReadResourceFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    int handle = OpenResourceFile(path);
    if (handle < 0) return false;
    bool complete = false;
    // Running out of memory is caught here so that the handle is still closed below. An empty
    // resource succeeds, as 0 bytes read equals 0 wanted. On failure `bytes` may already have been
    // resized.
    try {
        bytes.resize(static_cast<size_t>(ResourceFileSize(handle)));
        complete = ReadResourceBytes(handle, bytes.data(), 1, bytes.size()) == bytes.size();
    } catch (const std::bad_alloc&) {
        complete = false;
    }
    CloseResourceFile(handle);
    return complete;
}
