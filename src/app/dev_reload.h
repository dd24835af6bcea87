// Development runs (`tessaroon --dev`), never ordinary play: the reload key
// (F5) reads the stage being played again from the game's files and starts it
// over at the player's checkpoint. With a source folder (`--dev-source DIR`:
// definition sources as in the game's content/data, or a mod's sources with
// its mod.json) the key first compiles those sources with the content tool
// into the run's own scratch folder (app/reload_scratch.h), never into the
// game's folder, and lays the compiled files over the game and over the mods
// playing. A mistake (the compiler's own messages, or a file that does not
// read) is shown on the screen for a while and the stage plays on as it was.
#pragma once

#include <string>

struct DevRun {
    bool enabled = false;
    std::string sourceDir;     // absolute; empty: reload the game's files as they are
    std::string compilerPath;  // the content tool, found beside the program
};
extern DevRun RunDev;

// The content tool installed or built beside the running program; "" when none is.
std::string FindContentCompiler();

// The reload key was pressed this frame.
void HeedReloadKey();

// The outcome of the last reload, over the screen while it is fresh.
void DrawDevNotice();
