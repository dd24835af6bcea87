// The archive key: twelve bytes derived from the key string, XORed over every
// byte of a .pac file by its absolute offset. The game's reader and the packer
// both come here, so the derivation exists exactly once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int ArchiveKeyLength = 12;
using ArchiveKey = std::array<uint8_t, ArchiveKeyLength>;

// The key for a key string: repeated (or cut) to twelve bytes, or twelve fill
// bytes when the string is empty, then each byte turned by its position's rule.
ArchiveKey DeriveArchiveKey(const std::string& keyString);

// The key tried when a header does not read as an archive with the configured
// key: twelve equal bytes, used as they are.
ArchiveKey FallbackArchiveKey();

// XORs `size` bytes that sit at absolute offset `fileOffset` of the archive.
// Scrambling and unscrambling are the same operation.
void ScrambleArchiveBytes(uint8_t* bytes, size_t size, uint64_t fileOffset, const ArchiveKey& key);
