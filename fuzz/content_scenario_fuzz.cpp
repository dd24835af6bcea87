// Fuzzes the content compiler's reader of a story scene's script.
#include "content_source_fuzz.h"

CONTENT_SOURCE_FUZZ_TARGET("AdvScenario0.txt")
