// The browser build's answers about its host. The page mounts the browser's
// storage (IndexedDB) at the saved-data directory before the game starts;
// after each save the files are copied there. A copy asked for while one is
// under way runs once that one ends, so the last save always reaches storage.
// The font ships with the game's data, as fontconfig is not there to find it.
#include "platform/platform_state.h"

#include <emscripten.h>

#include <cstdio>

bool PlatformInBrowser() { return true; }

void PersistSavedFiles()
{
    EM_ASM({
        const sync = Module.savedFileSync || (Module.savedFileSync = { running: false, again: false });
        const run = () => {
            sync.running = true;
            FS.syncfs(false, (error) => {
                sync.running = false;
                if (error) console.warn('Tessaroon: the saved files could not be stored: ' + error);
                if (Module.onSavedFilesStored) Module.onSavedFilesStored(!error);
                if (sync.again) {
                    sync.again = false;
                    run();
                }
            });
        };
        if (sync.running) sync.again = true;
        else run();
    });
}

std::string FindDefaultFontFile()
{
    const char* const shipped = "/font/ipag.ttf";
    std::FILE* file = std::fopen(shipped, "rb");
    if (file == nullptr) return {};
    std::fclose(file);
    return shipped;
}
