// Fuzzes the content compiler's reader of a stage as a Tiled map.
#include "content_source_fuzz.h"

CONTENT_SOURCE_FUZZ_TARGET("ActStage0.tmj")
