// Start-up loading of everything the action stage shares between stages:
// system pictures, the stage count, effect kinds, player and enemy graphics
// with their masks, system sounds, item pictures and stage-object kinds.
#pragma once

#include <string>
#include <vector>

#include "defs/actor_defs.h"

struct ActionPictures {
    int ready = -1;
    int pause = -1;
    int messageBoard = -1;
    int life[3] = {-1, -1, -1};
    int gaugeUnit = 0;    // width of the first life picture / 10
    int gaugeHeight = 0;  // its height
    int gameOver = -1;
    int stageClear = -1;
    int bonus[4] = {-1, -1, -1, -1};  // label cells, top first
};
extern ActionPictures SystemPictures;

enum SystemSound : int {
    SoundTouchGround = 0,
    SoundPlayerDamage = 1,
    SoundPlayerDown1 = 2,
    SoundPlayerDown2 = 3,
    SoundEmerge = 4,
    SoundGetWeapon = 5,
    SoundGetItem = 6,
    SystemSoundCount = 7,
};
extern int SystemSounds[SystemSoundCount];
// Plays a system sound once from its start.
void PlaySystemSound(int index);

// Enemy definitions by enemy kind.
extern std::vector<ActorDef> EnemyDefs;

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
