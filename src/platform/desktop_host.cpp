// The desktop build's answers about its host: a window with something to quit
// to, and saved files that are on the disk once written.
#include "platform/platform.h"

bool PlatformInBrowser() { return false; }

void PersistSavedFiles() {}
