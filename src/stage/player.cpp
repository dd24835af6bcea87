/*
 * Defines the shared player record and the actor definition used with it.
 */
#include "stage/player.h"

Player GamePlayer;
ActorDef PlayerDef;
