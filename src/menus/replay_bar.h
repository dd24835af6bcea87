// The bar over a replay watched in the window: any button shows it for a few
// seconds; left and right choose pause, speed or back to the title, attack or
// jump takes the choice. The player's own buttons work it, never the run's.
#pragma once

enum ReplayBarItem : int { BarPause = 0, BarSpeed = 1, BarTitle = 2, BarItemCount = 3 };

struct ReplayBarState {
    int cursor = BarPause;
    bool paused = false;
    int speed = 1;         // game frames a frame: 1, 2 or 4
    int shownFrames = 0;   // frames the bar stays on screen
    int lastButtons = 0;   // the player's buttons a frame ago
};

// How long a press shows the bar.
inline constexpr int ReplayBarShownFrames = 180;

// One frame of the player's buttons. True when the player asked to go back to the title.
bool UpdateReplayBar(ReplayBarState& bar, int buttons);

// The bar, while it is shown; the "REPLAY" caption always.
void DrawReplayBar(const ReplayBarState& bar);
