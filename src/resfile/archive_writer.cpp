/*
 * Turns a tree in memory into the bytes of a scrambled archive. BuildArchive queues the root, and
 * LayOutDirectories works through the queue, checking names and filling separate buffers for
 * contents, names, file entries and directory records. Offsets are taken from the buffer sizes as
 * they grow, so the order of appends decides what the entries point to. Once the sizes are final,
 * the header is written, the buffers are joined and the whole output is scrambled in one pass.
 */
#include "resfile/archive_writer.h"

#include <set>

#include "resfile/archive_format.h"
#include "resfile/archive_name.h"
#include "resfile/little_endian.h"
#include "resfile/lz_compress.h"

namespace {

// `node` points into the caller's tree, which must stay unchanged while the archive is built.
struct PendingDirectory {
    const ArchiveTreeNode* node;
    std::string path;  // for messages
    uint32_t parentOffset;
};

struct Layout {
    const ArchiveBuildOptions& options;
    std::vector<uint8_t> data;
    std::vector<uint8_t> names;
    std::vector<uint8_t> files;
    std::vector<uint8_t> directories;
    std::vector<PendingDirectory> queue;
    std::string error;
};

// The refused names are those the reader could not return to: "." and ".." are steps in a path
// lookup, and a zero byte would end the stored name early. Folded names must be unique within a
// folder because a lookup stops at the first match.
bool CheckName(const ArchiveTreeNode& node, const std::string& path, std::set<std::string>& siblings,
               std::string& error)
{
    const std::string& name = node.name;
    // A separator outside a Shift-JIS pair would split the name on lookup.
    if (name.empty() || name == "." || name == ".." || PathComponentLength(name) != name.size() ||
        name.find('\0') != std::string::npos) {
        error = "cannot store the name \"" + path + "\" in an archive";
        return false;
    }
    if (MakeSearchName(name).unitCount == 0) {
        error = "the name \"" + path + "\" is too long for an archive";
        return false;
    }
    if (!siblings.insert(FoldNameCase(name)).second) {
        error = "\"" + path + "\" differs from another name in its folder only by letter case";
        return false;
    }
    return true;
}

// Writes the record that NameMatches and ReadStoredName read. "Ab.txt" gives unit count 2, parity
// 433 for "AB.TXT", eight folded bytes, then the original six and a zero: 19 bytes, filled to 20
// so that the next record starts on a multiple of four.
uint32_t AppendName(Layout& layout, const std::string& name)
{
    uint32_t address = static_cast<uint32_t>(layout.names.size());
    SearchName search = MakeSearchName(name);
    AppendLe(layout.names, search.unitCount, 2);
    AppendLe(layout.names, search.parity, 2);
    layout.names.insert(layout.names.end(), search.padded.begin(), search.padded.end());
    layout.names.insert(layout.names.end(), name.begin(), name.end());
    layout.names.push_back(0);
    while (layout.names.size() % 4 != 0) layout.names.push_back(0);
    return address;
}

// Appends a file's stored bytes; returns the compressed size field.
uint32_t AppendContents(Layout& layout, const std::vector<uint8_t>& contents)
{
    bool canCompress = layout.options.compress && layout.options.version >= FirstCompressingVersion;
    if (canCompress && !contents.empty()) {
        std::vector<uint8_t> stream = LzCompress(contents.data(), contents.size());
        // The stream is kept only when strictly smaller; a tie stays plain and needs no
        // decompression.
        if (stream.size() < contents.size()) {
            layout.data.insert(layout.data.end(), stream.begin(), stream.end());
            return static_cast<uint32_t>(stream.size());
        }
    }
    layout.data.insert(layout.data.end(), contents.begin(), contents.end());
    return StoredUncompressed;
}

// Field order and widths must match ReadFileEntry, including the last field, which exists only
// from the first compressing version on.
void AppendFileEntry(Layout& layout, const ArchiveFileEntry& entry)
{
    std::vector<uint8_t>& out = layout.files;
    AppendLe(out, entry.nameAddress, 4);
    AppendLe(out, entry.attributes, 4);
    AppendLe(out, entry.creationTime, 8);
    AppendLe(out, entry.lastAccessTime, 8);
    AppendLe(out, entry.lastWriteTime, 8);
    AppendLe(out, entry.dataAddress, 4);
    AppendLe(out, entry.dataSize, 4);
    if (layout.options.version >= FirstCompressingVersion) AppendLe(out, entry.compressedSize, 4);
}

// Anything past 4 GiB cannot be addressed by the format's 32-bit fields.
bool FitsOffsets(const Layout& layout, uint64_t extra)
{
    uint64_t total = ArchiveHeaderSize + layout.data.size() + layout.names.size() + layout.files.size() +
                     layout.directories.size() + extra;
    return total <= UINT32_MAX;
}

ArchiveFileEntry EntryFor(Layout& layout, const ArchiveTreeNode& child, uint32_t& nextDirectoryOffset)
{
    ArchiveFileEntry entry;
    entry.nameAddress = AppendName(layout, child.name);
    entry.creationTime = entry.lastAccessTime = entry.lastWriteTime = child.writeTime;
    if (child.isDirectory) {
        entry.attributes = DirectoryAttribute;
        entry.dataAddress = nextDirectoryOffset;
        entry.dataSize = 0;
        // Reserves the record that this directory will get when its turn in the queue comes.
        nextDirectoryOffset += DirectoryRecordSize;
    } else {
        entry.attributes = PlainFileAttribute;
        // The address has to be taken before AppendContents makes the data buffer grow.
        entry.dataAddress = static_cast<uint32_t>(layout.data.size());
        entry.dataSize = static_cast<uint32_t>(child.contents.size());
        entry.compressedSize = AppendContents(layout, child.contents);
    }
    return entry;
}

// Directories are laid out breadth first: each directory's entries are one
// contiguous run of the file table, and its record's offset is known before
// its parent's entry for it is written.
bool LayOutDirectories(Layout& layout)
{
    // The root owns the record at offset 0, so its first subdirectory gets the next one. If the
    // root holds A and B, and A holds C, the records run root, A, B, C.
    uint32_t nextDirectoryOffset = DirectoryRecordSize;
    uint32_t entrySize = FileEntrySize(layout.options.version);
    for (size_t index = 0; index < layout.queue.size(); ++index) {
        // Copied, because queueing subdirectories below may reallocate the queue.
        PendingDirectory pending = layout.queue[index];
        const ArchiveTreeNode& node = *pending.node;
        uint32_t selfOffset = static_cast<uint32_t>(index) * DirectoryRecordSize;
        AppendLe(layout.directories, selfOffset, 4);
        AppendLe(layout.directories, pending.parentOffset, 4);
        AppendLe(layout.directories, node.children.size(), 4);
        // The current size of the file table is where this directory's run begins; all its
        // children are appended before the next directory starts.
        AppendLe(layout.directories, layout.files.size(), 4);
        std::set<std::string> siblings;
        for (const ArchiveTreeNode& child : node.children) {
            std::string path = pending.path + child.name;
            if (!CheckName(child, path, siblings, layout.error)) return false;
            // Contents count at full size, since compression is only decided later and never
            // stores more. A name record takes at most twice the name's length plus 12 bytes,
            // which the 32 covers.
            if (!FitsOffsets(layout, child.contents.size() + child.name.size() * 2 + entrySize + 32)) {
                layout.error = "the archive grows past 4 GiB at \"" + path + "\"";
                return false;
            }
            // Queued in the same order in which EntryFor hands out offsets, so that a directory's
            // queue index times the record size equals the offset stored in its entry.
            if (child.isDirectory) layout.queue.push_back(PendingDirectory{&child, path + "/", selfOffset});
            AppendFileEntry(layout, EntryFor(layout, child, nextDirectoryOffset));
        }
    }
    return true;
}

} // namespace

// `out` is replaced only after the layout has succeeded; on failure it keeps its old contents. The
// root's own name is not checked or stored.
bool BuildArchive(const ArchiveTreeNode& root, const ArchiveBuildOptions& options, std::vector<uint8_t>& out,
                  std::string& error)
{
    if (options.version > NewestArchiveVersion) {
        error = "archive version " + std::to_string(options.version) + " does not exist (0 to 3)";
        return false;
    }
    Layout layout{options, {}, {}, {}, {}, {}, {}};
    layout.queue.push_back(PendingDirectory{&root, "", RootParent});
    if (!LayOutDirectories(layout)) {
        error = layout.error;
        return false;
    }
    // headStart is a file offset, while the two table starts count from the head block. With 1000
    // bytes of data, 60 of names, 88 of entries and 32 of directory records, the 24-byte header
    // gives headStart 1024, tables at 60 and 148, and headSize 180.
    uint32_t headStart = ArchiveHeaderSize + static_cast<uint32_t>(layout.data.size());
    uint32_t fileTableStart = static_cast<uint32_t>(layout.names.size());
    uint32_t directoryTableStart = fileTableStart + static_cast<uint32_t>(layout.files.size());
    uint32_t headSize = directoryTableStart + static_cast<uint32_t>(layout.directories.size());
    out.clear();
    out.reserve(headStart + headSize);
    AppendLe(out, ArchiveMagic, 2);
    AppendLe(out, options.version, 2);
    AppendLe(out, headSize, 4);
    AppendLe(out, ArchiveHeaderSize, 4);
    AppendLe(out, headStart, 4);
    AppendLe(out, fileTableStart, 4);
    AppendLe(out, directoryTableStart, 4);
    // This order must agree with the starts computed above: data directly after the header, then
    // names, entries and directory records as the head block.
    for (const std::vector<uint8_t>* part : {&layout.data, &layout.names, &layout.files, &layout.directories}) {
        out.insert(out.end(), part->begin(), part->end());
    }
    ScrambleArchiveBytes(out.data(), out.size(), 0, options.key);
    return true;
}
