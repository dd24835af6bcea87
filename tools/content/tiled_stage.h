// Stages as Tiled maps (.tmj, Tiled's JSON format), so they open in the Tiled
// editor. 32 x 32 tiles; tile layers "back", "main" and "front" (tile number n
// is Tiled tile id n of the single tileset); object layers "appearancePoints",
// "objectPlacements", "checkpoints" and "readyCentre"; the stage's limits as
// map properties; collision rectangles and slopes as tile properties x1, y1,
// x2, y2 and slope of the tileset, embedded or in a .tsj file beside the map.
#pragma once

#include <string>

#include "defs/stage_def.h"
#include "json_fields.h"

// `mapDirectory` is where an external tileset's "source" path starts.
StageDef StageFromTiled(const Json& map, const std::string& mapDirectory, const JsonPlace& place);

// `mapChipImage` is the tileset picture as seen from the map's folder.
Json StageToTiled(const StageDef& stage, const std::string& mapChipImage, const JsonPlace& place);
