// Watching a replay in the window: the run plays from its file while the
// player's own buttons work the bar over it (pause, speed, back to the title),
// and at its end, or when the player leaves it, play is back where it was before: the title
// menu, the saved files as they are on the disk, the player's language.
#pragma once

#include <string>

#include "core/language.h"
#include "core/replay_file.h"

// Reads the replay and checks it against this game (in its directory). False
// with `why` ("damaged or cut off", "recorded against other game content", ...).
bool ReadWatchableReplay(const std::string& path, Replay& replay, std::string& why);

// Ends the replay being played and puts play back on the title page
// `titlePage` as the player left it: the saved files read again (the run
// changed only memory), the player's language, a fresh start on the menu.
void LeavePlaybackForTitle(Language language, int titlePage);

// `returnMode` is the title page to come back to (the menu, or the high-score table).
bool StartWatching(const std::string& path, std::string& why, int returnMode);
bool Watching();

// Starts the replay the high-score table asked for, if it asked this frame.
void WatchAskedReplay();

// One pass of the frame loop while watching: the bar, then as many of the
// run's frames as its speed asks (none while paused). False when the game
// should end (the window was closed).
bool RunWatchedFrames();

// Drawn over every frame of the run as it is presented.
void DrawWatchOverlay();
