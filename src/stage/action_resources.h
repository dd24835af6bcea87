// Start-up loading of everything the action stage shares between stages:
// system pictures, the stage count, effect kinds, player and enemy graphics
// with their masks, system sounds, item pictures and stage-object kinds.
#pragma once

#include <string>
#include <vector>

#include "actors/system_assets.h"
#include "defs/actor_defs.h"

// Resets for a new game, counts the stage files into StageCount and loads
// everything above. False (with the reason in ActionResourceError) when a
// definition file is present but broken, or, in a game with stages, when an
// actor, effect or stage-object file is missing, the player's definition is
// missing or a stage file cannot be read.
bool LoadActionResources();
extern std::string ActionResourceError;

// Reads "data/ActPlayer.dat" or "data/ActEnemy.dat" and fills frames, boxes
// and sizes. A missing file gives no actors.
bool LoadActorGraphics(bool player, std::vector<ActorDef>& actors, std::string& error);
