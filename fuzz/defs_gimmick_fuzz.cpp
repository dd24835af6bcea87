// Fuzzes the gimmick_defs reader with arbitrary file contents.
#include "defs/gimmick_defs.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(GimmickFile)
