// How the four entry points of definition_file.h run a format's layout. A
// format's .cpp defines `VisitDefinition(Io&, File&)` and then instantiates
// the entry points for its record with DEFINE_DEFINITION_FILE(File).
#pragma once

#include "defs/byte_io.h"
#include "defs/definition_file.h"

template <class File>
bool ReadDefinitionBytes(std::span<const uint8_t> bytes, const std::string& fileName, File& file,
                         std::string& error) {
  File result = file;  // untouched on failure; unvisited fields kept
  ByteReader reader(bytes, fileName);
  VisitDefinition(reader, result);
  if (!reader.ok()) {
    error = reader.error();
    return false;
  }
  file = std::move(result);
  return true;
}

template <class File>
bool ReadDefinitionFile(const std::string& path, File& file, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  return ReadDefinitionBytes(bytes, path, file, error);
}

namespace definition_file_detail {
template <class File>
bool Lay(const File& file, const std::string& fileName, std::vector<uint8_t>& bytes, std::string& error) {
  File copy = file;  // layouts take records by reference in both directions
  bytes.clear();
  ByteWriter writer(bytes, fileName);
  VisitDefinition(writer, copy);
  if (!writer.ok()) error = writer.error();
  return writer.ok();
}
}  // namespace definition_file_detail

template <class File>
bool WriteDefinitionBytes(const File& file, std::vector<uint8_t>& bytes, std::string& error) {
  return definition_file_detail::Lay(file, "output", bytes, error);
}

template <class File>
bool WriteDefinitionFile(const std::string& path, const File& file, std::string& error) {
  std::vector<uint8_t> bytes;
  return definition_file_detail::Lay(file, path, bytes, error) && WriteWholeFile(path, bytes, error);
}

#define DEFINE_DEFINITION_FILE(File)                                                                  \
  template bool ReadDefinitionBytes<File>(std::span<const uint8_t>, const std::string&, File&,       \
                                          std::string&);                                              \
  template bool ReadDefinitionFile<File>(const std::string&, File&, std::string&);                   \
  template bool WriteDefinitionBytes<File>(const File&, std::vector<uint8_t>&, std::string&);        \
  template bool WriteDefinitionFile<File>(const std::string&, const File&, std::string&)
