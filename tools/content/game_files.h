// The game a mod is made for: where its tree is, and which files it has, as
// the game itself finds them (loose, or inside a .pac archive beside a folder).
#pragma once

#include <string>

// The game installed with this program (bin/../share/tessaroon/game), or the
// one built beside it in a build tree (build/game); "" when neither holds a game.
std::string DefaultGameDir();

// True when `gameDir` has the file at the game-relative path `path`
// ("graphic/Enemy/slime/stand.png"), loose or in an archive.
bool GameHasFile(const std::string& gameDir, const std::string& path);

// True when `gameDir` holds a game: its common file table exists.
bool HoldsGameTree(const std::string& gameDir);
