// Fuzzes the stage_def reader with arbitrary file contents.
#include "defs/stage_def.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(StageDef)
