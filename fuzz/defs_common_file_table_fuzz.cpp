// Fuzzes the common_file_table reader with arbitrary file contents.
#include "defs/common_file_table.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(CommonFileTable)
