// Shared body of the definition-reader fuzz targets: the input is the whole
// file. Reading must never crash, hang or read out of bounds; what reads
// must write, and what is written must read back to the same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "defs/definition_file.h"

template <class File>
int FuzzDefinitionReader(const uint8_t* data, size_t size) {
  File file{};
  std::string error;
  if (!ReadDefinitionBytes(std::span<const uint8_t>(data, size), "fuzz", file, error)) return 0;
  std::vector<uint8_t> written, rewritten;
  if (!WriteDefinitionBytes(file, written, error)) std::abort();
  File again{};
  if (!ReadDefinitionBytes(written, "fuzz", again, error)) std::abort();
  if (!WriteDefinitionBytes(again, rewritten, error) || rewritten != written) std::abort();
  return 0;
}

#define DEFS_READER_FUZZ_TARGET(File)                                     \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    return FuzzDefinitionReader<File>(data, size);                        \
  }
