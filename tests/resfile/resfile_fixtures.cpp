/*
 * Builds archive trees in memory, turns them into archive bytes and moves whole files to and from
 * disk under a temporary folder. A test nests file and folder nodes, has them packed, then writes
 * the result below its scratch folder. Build and write failures are reported through gtest, not
 * through return values.
 */
#include "resfile/resfile_fixtures.h"

#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>
#include <unistd.h>

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Appends chunks of 1 to 300 bytes, each a run, a ramp or noise, and cuts the last one to fit the
// size. All choices come from one generator in a fixed order, so reordering the draws changes the
// bytes for every seed.
std::vector<uint8_t> MixedBytes(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        uint32_t kind = random() % 3;
        size_t length = std::min<size_t>(size - bytes.size(), 1 + random() % 300);
        uint8_t base = static_cast<uint8_t>(random());
        for (size_t i = 0; i < length; ++i) {
            // A ramp wraps at 256: base 250 gives 250 to 255, then 0.
            uint8_t value = kind == 0 ? base : kind == 1 ? static_cast<uint8_t>(base + i) : static_cast<uint8_t>(random());
            bytes.push_back(value);
        }
    }
    return bytes;
}

ArchiveTreeNode FileNode(const std::string& name, std::vector<uint8_t> contents)
{
    ArchiveTreeNode node;
    node.name = name;
    node.contents = std::move(contents);
    return node;
}

ArchiveTreeNode FolderNode(const std::string& name, std::vector<ArchiveTreeNode> children)
{
    ArchiveTreeNode node;
    node.name = name;
    node.isDirectory = true;
    node.children = std::move(children);
    return node;
}

std::vector<uint8_t> BuildArchiveBytes(const ArchiveTreeNode& root, uint16_t version, const ArchiveKey& key,
                                       bool compress)
{
    ArchiveBuildOptions options;
    options.version = version;
    options.key = key;
    options.compress = compress;
    std::vector<uint8_t> bytes;
    std::string error;
    // ASSERT_TRUE needs a void function, so a failed build is recorded here and the caller still
    // gets bytes back.
    EXPECT_TRUE(BuildArchive(root, options, bytes, error)) << error;
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaroon-resfile-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}
