// Loading a picture cut into equal cells (actor and effect animation strips).
#pragma once

#include <string>
#include <vector>

// `count` handles of cells (width / across) x (height / down), left to right,
// top to bottom; all -1 when the picture cannot be loaded.
std::vector<int> LoadPictureDivided(const std::string& path, int count, int across, int down);
