// Floor 3 of src/ (world, the rules of the action stage): includes only core and the floors below
// it; what must start an actor or the flow is handed up as plain data.
// The stage map on screen: the stage being played, scrolling, the background
// with its parallax, the three tile layers, the camera that follows the
// player, checkpoints and the in-view test.
#pragma once

#include "defs/stage_def.h"

constexpr int TileSize = 32;
// The camera keeps its target this far from the view's top-left corner.
constexpr int CameraLeadX = 272;
constexpr int CameraLeadY = 192;

// The stage being played (layers, limits, checkpoints, map chips, background).
extern StageDef Stage;
extern int ScrollX;
extern int ScrollY;
// Index into Stage.checkpoints where the player restarts.
extern int CurrentCheckpoint;

enum MapLayer : int { LayerBack = 0, LayerMain = 1, LayerFront = 2 };

// Tile number at [column][row] of a layer, 0 outside it.
int TileAt(const TileLayer& layer, int column, int row);

void DrawBackground();
void DrawLayer(int which);

// Scroll from a camera target, clamped to the stage, then the checkpoint.
// The stage's own camera moves go through FollowCameraWithEvents
// (actors/events.h), which then starts the story's events coming into view.
void FollowCamera(int targetX, int targetY);
// The last checkpoint in the list that lies in view and in the world.
void UpdateCheckpoint();
// In view with a margin of `screens` screens (1 = inside the view) and inside the world.
bool InView(int x, int y, int screens);
// Inside the world: 0 <= x < maxScrollX + 640 and 0 <= y < maxScrollY + 480.
bool InWorld(int x, int y);
