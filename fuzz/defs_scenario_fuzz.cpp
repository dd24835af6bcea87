// Fuzzes the scenario_def reader with arbitrary file contents.
#include "defs/scenario_def.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(ScenarioDef)
