// Definition records in which every field the file holds has its own distinct
// non-zero value, so a field read into or written from the wrong place shows.
// Fields the file does not hold stay at their defaults.
#pragma once

#include "defs/actor_defs.h"
#include "defs/common_file_table.h"
#include "defs/effect_defs.h"
#include "defs/event_defs.h"
#include "defs/gimmick_defs.h"
#include "defs/gimmick_move_defs.h"
#include "defs/scenario_def.h"
#include "defs/stage_def.h"

CommonFileTable DistinctCommonFileTable();
ActorFile DistinctActorFile();
StageDef DistinctStage();
GimmickFile DistinctGimmickFile();
GimmickMoveFile DistinctGimmickMoveFile();
EffectFile DistinctEffectFile();
EventFile DistinctEventFile();
ScenarioDef DistinctScenario();
