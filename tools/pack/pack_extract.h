// `extract`: every entry of an archive written out under a folder.
#pragma once

#include <string>

#include "resfile/archive_reader.h"

// Writes the archive's folders and files under `folder`. Refuses (before
// writing anything) an archive whose names would climb out of `folder`:
// empty names, "." or "..".
bool ExtractArchive(const Archive& archive, const std::string& folder, std::string& error);
