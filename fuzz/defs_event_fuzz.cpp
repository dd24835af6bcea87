// Fuzzes the event_defs reader with arbitrary file contents.
#include "defs/event_defs.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(EventFile)
