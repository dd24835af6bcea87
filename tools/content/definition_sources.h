// The JSON sources of the definition files: one JSON document per file, keys
// named like the record fields, lists in file order. FromJson functions report
// every mistake to the place's problem list; ToJson functions report text that
// is not Shift-JIS.
#pragma once

#include "defs/actor_defs.h"
#include "defs/common_file_table.h"
#include "defs/effect_defs.h"
#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "json_fields.h"

// {"lists": [["graphic/...", ...], ...]}
CommonFileTable CommonFileTableFromJson(const Json& source, const JsonPlace& place);
Json CommonFileTableToJson(const CommonFileTable& table, const JsonPlace& place);

// {"actors": [{"folder", six values, "behaviours", "drops", "motions": [...]}]}
ActorFile ActorFileFromJson(const Json& source, const JsonPlace& place);
Json ActorFileToJson(const ActorFile& file, const JsonPlace& place);

// {"kinds": [{"picture", "sound", "damage", "spare", ...}]}
GimmickFile GimmickFileFromJson(const Json& source, const JsonPlace& place);
Json GimmickFileToJson(const GimmickFile& file, const JsonPlace& place);

// {"patterns": [{"startMode", "endMode", "stepFrames", "stepMoves", "stepTypes"}]}
GimmickMoveFile GimmickMoveFileFromJson(const Json& source, const JsonPlace& place);
Json GimmickMoveFileToJson(const GimmickMoveFile& file, const JsonPlace& place);

// {"kinds": [{"picture", "sound", "loopSound", grid, values}]}
EffectFile EffectFileFromJson(const Json& source, const JsonPlace& place);
Json EffectFileToJson(const EffectFile& file, const JsonPlace& place);
