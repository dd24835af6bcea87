// Small helpers for the resource-file tests: trees of files built in code, a
// scratch folder per test, and whole-file reads and writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "resfile/archive_writer.h"

std::vector<uint8_t> Bytes(const std::string& text);

// Deterministic bytes that compress somewhat: runs, ramps and noise.
std::vector<uint8_t> MixedBytes(size_t size, uint32_t seed);

ArchiveTreeNode FileNode(const std::string& name, std::vector<uint8_t> contents);
ArchiveTreeNode FolderNode(const std::string& name, std::vector<ArchiveTreeNode> children);

// Builds the archive or fails the current test.
std::vector<uint8_t> BuildArchiveBytes(const ArchiveTreeNode& root, uint16_t version, const ArchiveKey& key,
                                       bool compress = true);

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed at destruction.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
