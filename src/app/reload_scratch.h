// Where the reload key's compiles go: a scratch folder of the run's own, made
// in the system's temporary folder the first time it is needed and removed
// when the program exits. The game's own folder is never written: it may be
// installed where nobody may write, and its files are the player's.
//
// Inside it, "current" holds the last good compile, laid out as a mod folder
// (data/..., graphic/...), for the game to lay over its files. Each compile
// goes into a fresh folder first and takes the place of "current" only when
// the content tool succeeds, so a mistake leaves the last good compile in use.
#pragma once

#include <string>
#include <vector>

// The content tool's arguments for compiling `sourceDir` into `outDir`. A
// source folder holding a mod.json is a mod's sources: `mod SRC OUT --game
// GAME_DIR`, checked against the game being played. Any other holds the game's
// definition sources, laid out as content/data: `compile SRC OUT/data`.
std::vector<std::string> ReloadCompileArguments(const std::string& sourceDir, const std::string& outDir,
                                                const std::string& gameDir);

// A new, empty scratch folder in the system's temporary folder ($TMPDIR, else
// /tmp), only its owner may enter; its absolute path, or "" with `error` set.
std::string MakeScratchFolder(std::string& error);

// The folder inside `scratch` that holds the last good compile.
std::string LastGoodCompile(const std::string& scratch);

// Compiles `sourceDir` with the content tool `tool` into a fresh folder in
// `scratch` and, when the tool succeeds, makes it the last good compile. False
// with the tool's messages (or why it could not run) otherwise, the last good
// compile left as it was.
bool CompileIntoScratch(const std::string& tool, const std::string& sourceDir, const std::string& gameDir,
                        const std::string& scratch, std::string& messages);

// Removes `scratch` and everything in it; links in it are removed, never followed.
void RemoveScratchFolder(const std::string& scratch);
