// A whole play session in one process, for measuring its peak memory: every
// scenario, every stage played for a while, the ending and the high scores.
#pragma once

// Starts the game headless in the current working directory and plays the
// session. Returns the game's exit code (0 when it all ran).
int PlayWholeSession();
