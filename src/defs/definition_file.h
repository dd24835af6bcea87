// Floor 0 of src/ (defs): includes nothing of the game's other folders.
// The four ways every definition file is read and written: from bytes in
// memory, from a path, to bytes, to a path. Available for each file record:
// CommonFileTable, ActorFile, StageDef, GimmickFile, GimmickMoveFile,
// EffectFile, EventFile and ScenarioDef.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads `bytes` (named `fileName` in errors). On success `file` holds what was
// read; on failure `file` is left exactly as it was and `error` names the
// file, the byte offset and what is wrong. Fields the file does not hold
// (those the loaders and the game fill) keep their values; fields it does
// hold but the loaders later replace carry the file's values until then.
template <class File>
bool ReadDefinitionBytes(std::span<const uint8_t> bytes, const std::string& fileName, File& file,
                         std::string& error);

// Reads the file at `path`; a file that cannot be opened is an error and
// leaves `file` as it was.
template <class File>
bool ReadDefinitionFile(const std::string& path, File& file, std::string& error);

// Lays `file` out as bytes; false when the records cannot be written as they
// stand (lists that share a count differ in length, a name is too long, ...).
template <class File>
bool WriteDefinitionBytes(const File& file, std::vector<uint8_t>& bytes, std::string& error);

template <class File>
bool WriteDefinitionFile(const std::string& path, const File& file, std::string& error);
