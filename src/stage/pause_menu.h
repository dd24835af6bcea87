// The pause and its menu. A pause keeps the play as it was drawn; every paused
// frame draws it again with the pause picture (when the pause began in play),
// the hint and a small menu over it: Resume, Settings, Return to title, Quit.
// The pause button still resumes at once. The window losing the focus pauses
// play as the pause button would, and may quiet the sound until it is back.
#pragma once

#include "platform/platform.h"

enum PauseItem : int { PauseResume = 0, PauseSettings = 1, PauseToTitle = 2, PauseQuit = 3, PauseItemCount = 4 };

struct PauseMenuState {
    int cursor = PauseResume;
    bool pictured = false;    // the pause began in play: the pause picture shows
    bool inSettings = false;  // the settings screen is shown in the menu's place
};
extern PauseMenuState PauseMenu;

// Once a frame, from the frame loop: a focus lost in this frame asks for a
// pause, and mutes the sound when the player's settings say so (on unless
// they turn it off); the focus back unmutes
// what was muted for it.
void FollowWindowNews(const WindowNews& news);

// The pause button newly pressed, or the focus lost, in this frame.
bool PauseAskedThisFrame();

// The pause begins after the frame's action update. `pictured`: the update
// drew the pause picture and kept the play from under it; otherwise the frame
// as drawn is kept now. The menu shows at once, its cursor on Resume.
void BeginPause(bool pictured);

// One frame while Paused is set: the menu, or the settings screen chosen from it.
void RunPausedFrame();

// The pause picture over the whole screen (the action update draws it as the
// pause begins in play; the menu draws it again every paused frame).
void DrawPausePicture();
