// Fuzzes the gimmick_move_defs reader with arbitrary file contents.
#include "defs/gimmick_move_defs.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(GimmickMoveFile)
