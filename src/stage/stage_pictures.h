// The pictures of one stage: its strips of the title-card pictures, its map
// chips and its background with the parallax factors.
#pragma once

// Strip `stage` of each title-card picture; the full pictures are released.
void LoadTitleCards(int stage);
// 32 x 32 map chips of "graphic/stage/stage<n>_mapchip.bmp", row by row.
void LoadMapChips(int stage);
