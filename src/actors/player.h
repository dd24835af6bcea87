// Floor 4 of src/ (actors): includes world, adventure, core and the floors below, never the stage
// flow above.
// The player's actor record and definition, and the weapons it can hold.
#pragma once

#include "defs/actor_defs.h"
#include "world/actor.h"

// Motion numbers the game itself gives a role; the rest of each motion
// comes from "data/ActPlayer.dat".
enum PlayerMotion : int {
    MotionStanding = 0,
    MotionEventWalk = 1,    // walks on its own while an event controls the player
    MotionSqueezed = 2,
    MotionAirborne = 4,
    MotionOneShot = 5,      // back to standing when finished
    MotionAirOneShot = 6,   // back to airborne when finished
    MotionHurt = 7,         // until the player lands
    MotionLowOneShot = 8,   // back to squeezed when finished
    MotionWeaponShot = 9,   // uses up a weapon use, back to standing
    MotionLowOneShot2 = 10, // back to squeezed when finished
    MotionWeaponShot2 = 11, // uses up a weapon use, back to standing
};
constexpr int PlayerMotionLimit = 12;  // the width of MotionDef::allowedFrom

enum WeaponId : int { WeaponNone = 0, WeaponHeatVulcan = 1, WeaponFlameEdge = 2 };
constexpr int HeatVulcanUses = 15;
constexpr int FlameEdgeUses = 20;

struct Player {
    Actor actor;
    int lives = 3;       // remaining lives including the one in play
    int weapon = WeaponNone;
    int weaponUses = 0;
};

extern Player GamePlayer;
// The player's definition; its life is the stage's maximum life.
extern ActorDef PlayerDef;
