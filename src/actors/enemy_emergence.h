// A new enemy's first update (set down on the floor below its point, or
// starting to emerge) and the frames in which it grows out of the ground.
#pragma once

#include "actors/enemies.h"

// ActionPlaced or ActionAppeared: lands a walking kind on the first floor
// within 480 pixels, draws it, and hands it to its behaviour or starts the
// emergence.
void PlaceNewEnemy(Enemy& enemy);

// ActionEmerging: draws the enemy stretched up out of its base box's bottom
// edge while the emerge counter runs, then hands it to its behaviour.
void RunEmergence(Enemy& enemy);
