// Encoding into the compressed-stream format (lz_stream.h), for the packer and
// for tests that need real compressed entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The whole stream (header and tokens) for `size` bytes of `data`, which must
// not exceed 4 GiB - 1. The result may be longer than the input; the caller
// decides whether storing it compressed pays.
std::vector<uint8_t> LzCompress(const uint8_t* data, size_t size);
