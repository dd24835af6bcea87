// Checksums that tell whether a replay is played against the same game and
// whether it ended where the recorded run ended.
#pragma once

#include <cstdint>

// The game state that play decides (the scene and mode, the score, the player,
// every enemy, effect and item, the camera, the clock's frame counter), folded
// into one number. Two runs that went the same way end with the same number.
uint32_t GameStateChecksum();

// The content that decides play: every definition file in data/ of the game
// in the working directory and the hit masks, by name and bytes, then those of
// each mod playing, in order.
uint32_t ContentChecksum();
