// The busiest frame of the bundled game, held steady for measuring: the last
// stage in play with a crowd of every enemy kind around the player, the boss
// among them, effects flying, every layer and the status display drawn.
#pragma once

struct BusyCounts {
    long enemies = 0, effects = 0, frames = 0, bossFrames = 0, playingFrames = 0;
};

// Starts the game headless in the current working directory and plays into the
// last stage. False when the game does not start or never reaches play.
// blendEveryPicture draws as drawing once did, for comparing (see PlatformConfig).
bool StartBusyStage(bool drawing, bool blendEveryPicture = false);

// One frame of the busy moment, kept busy: enemies topped up to the crowd size,
// the player's life and the stage clock kept full so the moment does not end
// (a blow bigger than the whole life still downs the player now and then; the
// counts say how many frames were in play). False once the game has ended.
bool RunBusyFrame(BusyCounts& counts);
