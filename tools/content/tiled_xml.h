// Tiled's XML formats (.tmx maps, .tsx tilesets) read into the shape of its
// JSON formats (.tmj, .tsj), so that a stage is checked by one reader whichever
// of its formats Tiled saved. Tile layers come out as plain arrays of tile ids
// whatever their layer format (CSV, Base64, Base64 with zlib or gzip).
#pragma once

#include <string>

#include "json_fields.h"
#include "problems.h"

// Reads `text`, a map or a tileset, into `out`; false, with the problems named
// against `file`, when it is not one Tiled could have written.
bool ParseTiledXml(const std::string& text, const std::string& file, Problems& problems, Json& out);
