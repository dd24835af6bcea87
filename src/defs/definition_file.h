// The four ways every definition file is read and written: from bytes in
// memory, from a path, to bytes, to a path. Each format supplies only its
// layout, as a function `visit(io, file)` run by ByteReader or ByteWriter.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "defs/byte_io.h"

// Reads `bytes` (named `fileName` in errors). On success `file` holds what was
// read; on failure `file` is left exactly as it was and `error` says why.
// Reading starts from a copy of `file`, so fields the layout does not visit
// (those the game fills at run time) keep their values.
template <class File, class Visit>
bool ReadDefinitionBytes(std::span<const uint8_t> bytes, const std::string& fileName, File& file,
                         std::string& error, Visit visit) {
  File result = file;
  ByteReader reader(bytes, fileName);
  visit(reader, result);
  if (!reader.ok()) {
    error = reader.error();
    return false;
  }
  file = std::move(result);
  return true;
}

// Reads the file at `path`; a file that cannot be opened leaves `file` as it was.
template <class File, class Visit>
bool ReadDefinitionPath(const std::string& path, File& file, std::string& error, Visit visit) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  return ReadDefinitionBytes(bytes, path, file, error, visit);
}

// Lays `file` out as bytes; false when the records cannot be written as they
// stand (lists that share a count differ in length, a name is too long, ...).
template <class File, class Visit>
bool WriteDefinitionBytes(const File& file, const std::string& fileName, std::vector<uint8_t>& bytes,
                          std::string& error, Visit visit) {
  File copy = file;  // the layout functions take records by reference for both directions
  bytes.clear();
  ByteWriter writer(bytes, fileName);
  visit(writer, copy);
  if (!writer.ok()) {
    error = writer.error();
    return false;
  }
  return true;
}

template <class File, class Visit>
bool WriteDefinitionPath(const std::string& path, const File& file, std::string& error, Visit visit) {
  std::vector<uint8_t> bytes;
  if (!WriteDefinitionBytes(file, path, bytes, error, visit)) return false;
  return WriteWholeFile(path, bytes, error);
}
