// Fuzzes the actor_defs reader with arbitrary file contents.
#include "defs/actor_defs.h"
#include "defs_reader_fuzz.h"

DEFS_READER_FUZZ_TARGET(ActorFile)
