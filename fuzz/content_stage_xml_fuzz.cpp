// Fuzzes the content compiler's reader of a stage as a Tiled map in XML.
#include "content_source_fuzz.h"

CONTENT_SOURCE_FUZZ_TARGET("ActStage0.tmx")
