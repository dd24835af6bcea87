// Fuzzes the compressed-stream decoder with any bytes (it must stay inside its
// buffers and stop at the declared sizes), and checks that whatever the
// compressor makes of the same bytes decodes back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resfile/lz_compress.h"
#include "resfile/lz_decompress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LzStreamHeader header;
    if (ReadLzStreamHeader(data, size, header) && header.decompressedSize <= (1u << 20)) {
        // Exactly sized heap buffers, so any stray access lands in a redzone.
        std::vector<uint8_t> stream(data, data + size);
        std::vector<uint8_t> out(header.decompressedSize);
        LzDecompress(stream.data(), stream.size(), out.data(), out.size());
    }
    std::vector<uint8_t> packed = LzCompress(data, size);
    std::vector<uint8_t> unpacked(size);
    if (!LzDecompress(packed.data(), packed.size(), unpacked.data(), unpacked.size()) ||
        (size != 0 && std::memcmp(unpacked.data(), data, size) != 0)) {
        std::abort();
    }
    return 0;
}
