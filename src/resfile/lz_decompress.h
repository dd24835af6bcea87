// Decoding of the compressed-stream format (lz_stream.h).
#pragma once

#include "resfile/lz_stream.h"

// Decodes the stream in `stream` (at most `available` bytes) into `out`, which
// must be exactly the stream's declared output size. True only when the tokens
// fill `out` exactly and are used up; never reads or writes outside the two
// buffers, whatever the stream holds.
bool LzDecompress(const uint8_t* stream, size_t available, uint8_t* out, size_t outSize);
