// Building a .pac archive from a tree held in memory: the packer's core, and
// the way tests make their fixture archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resfile/archive_key.h"

struct ArchiveTreeNode {
    std::string name;  // one component, stored with its case; empty for the root
    bool isDirectory = false;
    std::vector<uint8_t> contents;           // files only
    std::vector<ArchiveTreeNode> children;   // directories only, in stored order
    uint64_t writeTime = 0;                  // Windows file time, stored in all three time fields
};

struct ArchiveBuildOptions {
    uint16_t version = 3;
    bool compress = true;  // versions 2 and 3 only; an entry stays plain when that is smaller
    ArchiveKey key{};
};

// Lays out, compresses and scrambles the whole archive into `out`. False with
// a message naming the entry when a name cannot be stored (empty, ".", "..",
// containing a separator, too long, or equal to a sibling's name once letter
// case is folded) or when the archive outgrows the format's 32-bit offsets.
bool BuildArchive(const ArchiveTreeNode& root, const ArchiveBuildOptions& options, std::vector<uint8_t>& out,
                  std::string& error);
