// Writes small WAV sounds for test fixtures. The mixer recognises a WAV by its
// contents, so one saved under a ".mp3" name stands in for music in tests.
#pragma once

#include <string>

// A quiet 440 Hz tone, 16-bit mono, `milliseconds` long. Creates missing
// directories. False on failure.
bool WriteToneWav(const std::string& path, int milliseconds);
