/*
 * Holds the one player record and definition the actor code shares.
 */
#include "actors/player.h"

Player GamePlayer;
ActorDef PlayerDef;
