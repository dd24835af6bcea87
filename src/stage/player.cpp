#include "stage/player.h"

Player GamePlayer;
