// The player's actor record.
#pragma once

struct Player {
    int lives = 3;   // remaining lives including the one in play
};

extern Player GamePlayer;
