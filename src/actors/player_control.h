// The player's per-frame update (motion choice from the buttons, movement,
// collision, follow-ups of the one-shot motions), the respawn set-up that
// puts the stage back to the current checkpoint, and the drop into play.
#pragma once

#include <optional>

void UpdatePlayer();
void RespawnSetup();
void RespawnDrop();

// A map point the next respawn set-up puts the player at instead of the
// checkpoint, once: where a modder asked the stage to start (--at).
struct MapPoint {
    int x = 0;
    int y = 0;
};
extern std::optional<MapPoint> NextStartPoint;

// Landing and the pit: the fall below the stage costs this much per update.
constexpr int PitDamage = 400;
constexpr int PitDepth = 576;  // below maxScrollY
