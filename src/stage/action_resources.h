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

// Reads the effect, player, enemy and stage-object definitions again, with
// their pictures, for a developer's reload. Every definition file and stage is
// read first: a broken one is false with `error` and changes nothing.
bool ReloadActionDefinitions(std::string& error);

// The boxes of the player and the enemies, measured from the mask pictures
// start-up asked for. They decode on a second thread while the title shows;
// the first stage start (or the first action frame, for a host that skips
// it) waits here for what is still decoding. Later calls do nothing.
void MeasureActorBoxes();
// The same for each actor whose mask pictures are all decoded, without waiting
// for the others: called every frame, so the decoded pictures are measured and
// let go as they come rather than held until the first stage.
void MeasureDecodedActorBoxes();

// One actor's mask pictures, asked for when its graphics load (see masks.h).
struct ActorMaskPictures {
    struct Motion {
        int hit = -1, weak = -1, attack = -1;
        int count = 0, columns = 0, rows = 0;
    };
    int body = -1;
    std::vector<Motion> motions;
    bool measured = false;  // the boxes are in and the pictures let go
};

// Reads "data/ActPlayer.dat" or "data/ActEnemy.dat" and fills frames and
// sizes, and asks for each actor's mask pictures (one record per actor in
// `masks`). A missing file gives no actors.
bool LoadActorGraphics(bool player, std::vector<ActorDef>& actors, std::vector<ActorMaskPictures>& masks,
                       std::string& error);
// The actor's body box and its motions' hit, weak and attack boxes, measured
// from its mask pictures (waiting for those still decoding). A weak mask left
// out gives the hit boxes, an attack mask left out none.
void MeasureActorMasks(ActorDef& actor, const ActorMaskPictures& masks);
// Lets the actor's mask pictures go unmeasured.
void ForgetActorMasks(const ActorMaskPictures& masks);
// Whether measuring them would go on without waiting for their decoding.
bool ActorMasksReady(const ActorMaskPictures& masks);
