// Fuzzes the content compiler's reader of the in-stage events' script.
#include "content_source_fuzz.h"

CONTENT_SOURCE_FUZZ_TARGET("ActEvent.txt")
