// The actor record the motion engine, collision and damage work on, shared by
// the player and every enemy, and the named bits those rules test.
#pragma once

#include <cstdint>

// The fields every actor has, in the order of the game's actor record. The
// record's controller-specific slots (the player's lives and weapon, an
// enemy's guard bit) are not here: Player and Enemy keep them beside this.
struct Actor {
    int32_t x = 0;  // world position of the base box's top-left corner
    int32_t y = 0;
    int32_t life = 0;
    int32_t frameIndex = 0;       // animation frame of the current motion
    int32_t frameTick = 0;        // frames already spent on that frame
    int32_t currentMotion = 0;
    int32_t requestedMotion = 0;  // imposed from outside for the next update (an enemy's ActionCode)
    int32_t facing = 0;           // 1 right (pictures drawn mirrored), 0 left
    int32_t moveX = 0;            // movement planned for this frame
    int32_t moveY = 0;
    int32_t riseCounter = 0;      // the player falls 7 - riseCounter pixels a frame; never below 0
    int32_t blinkTimer = 0;       // frames of blinking and protection (an enemy's emerge counter)
    int32_t stunTimer = 0;        // frames of hit stun; the actor flashes meanwhile
    int32_t contactFlags = 0;     // ContactFlag bits of the last map collision
};

constexpr int FacingLeft = 0;
constexpr int FacingRight = 1;

// Contact flags returned by map and object collision.
enum ContactFlag : int {
    ContactCeiling = 1,
    ContactFloor = 2,
    ContactWallLeft = 4,
    ContactWallRight = 8,
};

// The boxes of an actor (see ActorBox in world/boxes.h).
enum BoxKind : int {
    BoxHit = 0,     // where the player is hit by enemy attacks
    BoxBody = 1,    // map and object collision
    BoxWeak = 2,    // where an enemy is hit by the player's attacks
    BoxAttack = 3,  // where a motion's attack lands
};

// MotionDef::motionFlags.
enum MotionFlag : int {
    MotionStiff = 2,            // runs to its end; no new motion meanwhile
    MotionTakesHorizontal = 4,  // the direction buttons move the player
    MotionTakesTurning = 8,     // the direction buttons turn the player
    MotionLowPosture = 16,      // only the lower half of the body meets walls
};

// ActorDef::traitFlags.
enum TraitFlag : int {
    TraitFacesPlayer = 1,
    TraitSuperArmour = 2,
    TraitHalfArmour = 4,
};
