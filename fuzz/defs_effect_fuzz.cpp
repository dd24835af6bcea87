// Fuzzes the effect_defs reader with arbitrary file contents.
#include "defs/effect_defs.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(EffectFile)
